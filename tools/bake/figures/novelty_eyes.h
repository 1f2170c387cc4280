#pragma once

#include "bake/core/catalogue.h"
#include "bake/figures/figure_style.h"
#include "bake/kit/svg.h"

// Eyes without expressions: each is one loop about the origin, whose first picture is the pose at rest.
namespace bw::bake::figures {

Svg screenEyes(const FigureStyle& style, Moment now);
Svg googlyEyes(const FigureStyle& style, Moment now);
Svg sunglasses(const FigureStyle& style, Moment now);

}  // namespace bw::bake::figures
