#pragma once

// Everything that a file of drawings needs.
#include "bake/core/catalogue.h"
#include "bake/kit/color.h"
#include "bake/kit/motion.h"
#include "bake/kit/shading.h"
#include "bake/kit/shape.h"
#include "bake/kit/svg.h"
