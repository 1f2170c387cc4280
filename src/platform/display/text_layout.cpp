/*
 * Shapes text with Pango and draws it with Cairo. The constructor builds a layout on the thread's
 * font map, gives it font, alignment, width and text, then measures it and looks for colour fonts.
 * The layout is not altered after that, so the queries and render() all see the same lines and
 * runs. Code that needs the runs walks them through forEachRun(), and lengths stay in Pango units
 * until boundsOf() or render() converts them.
 */
#include "platform/display/text_layout.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/concat.h"
#include "platform/display/bitmap.h"
#include "platform/display/font_config.h"

namespace bw {
namespace {

constexpr const char* kSystemFamily = "Noto Sans,sans-serif";
// Pango counts in 1024ths within an int.
constexpr double kLargestLength = 100000;
constexpr double kLargestFontSize = 2000;

// The release function is part of the type, so a Held is made from the bare pointer alone. Null is
// not released.
template <class T, auto release>
using Held = std::unique_ptr<T, decltype([](T* held) { release(held); })>;

struct NamedWeight {
  std::string_view suffix;
  PangoWeight weight;
};
constexpr std::array kWeights{NamedWeight{"-Light", PANGO_WEIGHT_LIGHT}, NamedWeight{"-Regular", PANGO_WEIGHT_NORMAL},
                              NamedWeight{"-Medium", PANGO_WEIGHT_MEDIUM}, NamedWeight{"-Bold", PANGO_WEIGHT_BOLD}};

// Turns a style's font name into a weight and a list of families to try in order. "Quicksand-Bold"
// sets the bold weight and gives "Quicksand Bold,Quicksand,Noto Sans,sans-serif". "System-Bold"
// sets the same weight, but its list is just kSystemFamily.
void setFont(PangoLayout* layout, std::string_view name, double size) {
  const Held<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  std::string families;
  for (const NamedWeight& named : kWeights) {
    if (!name.ends_with(named.suffix)) continue;
    name.remove_suffix(named.suffix.size());
    pango_font_description_set_weight(font.get(), named.weight);
    // Some weights are installed as families of their own, such as "Quicksand Medium".
    families = concat(name, " ", named.suffix.substr(1), ",");
  }
  families = name == kSystemFont ? kSystemFamily : concat(families, name, ",", kSystemFamily);
  pango_font_description_set_family(font.get(), families.c_str());
  // An absolute size is in the layout's own units rather than points, so no screen resolution
  // enters into it. The clamp also keeps zero and negative sizes from reaching Pango.
  pango_font_description_set_absolute_size(font.get(), std::clamp(size, 1.0, kLargestFontSize) * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
}

// The game's own fonts. Where none of them is installed, the desktop's serve rather than none.
FcConfig* fontConfig() {
  // Built once, on first use by any thread, and kept until the program ends. Loading can succeed
  // and still find no fonts, hence the count before this configuration is accepted.
  static FcConfig* const config = [] {
    FcConfig* own = FcConfigCreate();
    if (FcConfigParseAndLoadFromMemory(own, reinterpret_cast<const FcChar8*>(kFontConfiguration), FcTrue) &&
        FcConfigBuildFonts(own)) {
      const FcFontSet* fonts = FcConfigGetFonts(own, FcSetSystem);
      if (fonts && fonts->nfont > 0) return own;
    }
    FcConfigDestroy(own);
    return FcInitLoadConfigAndFonts();
  }();
  return config;
}

// Like Pango's default, one for each thread.
PangoFontMap* fontMap() {
  thread_local const Held<PangoFontMap, g_object_unref> map([] {
    // The FreeType kind is a fontconfig map as well, which the cast on the next line relies on.
    PangoFontMap* made = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(made), fontConfig());
    return made;
  }());
  return map.get();
}

// Nothing is fitted to a pixel grid, so that one layout serves every scale.
PangoLayout* newScalableLayout(const std::string& locale) {
  const Held<PangoContext, g_object_unref> context(pango_font_map_create_context(fontMap()));
  const Held<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  pango_context_set_language(context.get(), pango_language_from_string(locale.c_str()));
  // The layout holds its own reference to the context, so the context outlives the Held above. The
  // caller owns the layout and must unref it.
  return pango_layout_new(context.get());
}

PangoAlignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::center: return PANGO_ALIGN_CENTER;
    case TextAlign::right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

// Looks at the font's tables, not at the glyphs in use, so plain digits drawn from an emoji font
// count as coloured too. A missing font counts as not coloured.
bool drawsInColour(PangoFont* font) {
  hb_font_t* shaper = font ? pango_font_get_hb_font(font) : nullptr;
  if (!shaper) return false;
  hb_face_t* face = hb_font_get_face(shaper);
  return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
}

// Calls `each` with every run of glyphs and the point where it starts on its line's baseline, in Pango units.
template <class Each>
void forEachRun(PangoLayout* layout, Each each) {
  const Held<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout));
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
    // Pango reports a null run at the end of each line. Here `continue` jumps to the loop's
    // condition, so the iterator still moves on.
    if (!run) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(runs.get(), nullptr, &logical);
    each(*run, logical.x, pango_layout_iter_get_baseline(runs.get()));
  } while (pango_layout_iter_next_run(runs.get()));
}

Bounds boundsOf(const PangoRectangle& box) {
  return {pango_units_to_double(box.x), pango_units_to_double(box.y), pango_units_to_double(box.x + box.width),
          pango_units_to_double(box.y + box.height)};
}

}  // namespace

// Keeps Pango's types out of the header and owns the one reference to the layout. A copy would
// release it twice, so copying is deleted.
struct TextLayout::Shaped {
  explicit Shaped(const std::string& locale) : layout(newScalableLayout(locale)) {}
  Shaped(const Shaped&) = delete;
  Shaped& operator=(const Shaped&) = delete;
  ~Shaped() { g_object_unref(layout); }

  PangoLayout* layout;
};

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : shaped_(std::make_unique<Shaped>(style.locale)) {
  PangoLayout* layout = shaped_->layout;
  setFont(layout, style.font, style.fontSize);
  pango_layout_set_alignment(layout, alignmentOf(style.align));
  // Without a width the layout keeps Pango's default of no wrapping, and alignment works within
  // the widest line.
  if (style.width > 0) {
    // At the limit this is 100000 * 1024 = 102,400,000 units, which fits an int.
    pango_layout_set_width(layout, pango_units_from_double(std::min(style.width, kLargestLength)));
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  // Pango expects valid UTF-8, so each bad byte is replaced with U+FFFD. With the length given, an
  // embedded NUL counts as bad too, so the -1 below, which reads up to the terminator, takes in
  // the whole text.
  const Held<char, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
  pango_layout_set_text(layout, valid.get(), -1);

  PangoRectangle ink;
  PangoRectangle lines;
  pango_layout_get_extents(layout, &ink, &lines);
  ink_ = boundsOf(ink);
  // With a style width of 300, lines that reach only 120 still give a box 300 wide; with a width
  // of 0 the box is 120 wide.
  size_ = {style.width > 0 ? style.width : boundsOf(lines).width(), boundsOf(lines).height()};
  forEachRun(layout, [this](const PangoLayoutRun& run, int /*x*/, int /*baseline*/) {
    hasColourGlyphs_ |= drawsInColour(run.item->analysis.font);
  });
}

// Defined here, where Shaped is complete, because unique_ptr needs the full type to delete it.
TextLayout::~TextLayout() = default;

int TextLayout::unknownGlyphs() const {
  return pango_layout_get_unknown_glyphs_count(shaped_->layout);
}

std::vector<int> TextLayout::lineStarts() const {
  std::vector<int> starts;
  for (const GSList* line = pango_layout_get_lines_readonly(shaped_->layout); line; line = line->next) {
    starts.push_back(static_cast<const PangoLayoutLine*>(line->data)->start_index);
  }
  return starts;
}

std::vector<std::string> TextLayout::families() const {
  std::vector<std::string> families;
  forEachRun(shaped_->layout, [&](const PangoLayoutRun& run, int /*x*/, int /*baseline*/) {
    const Held<PangoFontDescription, pango_font_description_free> font(pango_font_describe(run.item->analysis.font));
    const char* family = pango_font_description_get_family(font.get());
    // The name belongs to the description, which is freed when this call ends, so it is copied
    // into the list.
    if (family && std::ranges::find(families, family) == families.end()) families.emplace_back(family);
  });
  return families;
}

Bitmap TextLayout::render(double pixelsPerUnit, Vec2 origin, int width, int height, Color ink) const {
  const Held<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo returns a surface in an error state, not null, for a size it cannot make, such as a
  // negative one. The result is then an empty bitmap.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};

  cairo_t* cairo = cairo_create(surface.get());
  const Held<cairo_t, cairo_destroy> held(cairo);
  // Moving before scaling keeps the origin in pixels. With origin (10, 4) and 2 pixels per unit,
  // the point (3, 5) lands on (16, 14).
  cairo_translate(cairo, origin.x, origin.y);
  cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
  cairo_set_source_rgb(cairo, ink.r, ink.g, ink.b);
  // As outlines, since Cairo would move each glyph's cached picture to a whole pixel and spoil the spacing. Colour
  // glyphs have no outlines, and are drawn as pictures afterwards.
  std::vector<std::pair<const PangoLayoutRun*, Vec2>> coloured;
  forEachRun(shaped_->layout, [&](const PangoLayoutRun& run, int x, int baseline) {
    const Vec2 start{pango_units_to_double(x), pango_units_to_double(baseline)};
    if (drawsInColour(run.item->analysis.font)) {
      // The run belongs to the layout, not to the iterator, so the pointer stays good after
      // forEachRun() returns.
      coloured.emplace_back(&run, start);
    } else {
      cairo_move_to(cairo, start.x, start.y);
      pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
    }
  });
  // Fills the outlines of all runs as one path and clears it, so the pictures below start with
  // none.
  cairo_fill(cairo);
  for (const auto& [run, start] : coloured) {
    cairo_move_to(cairo, start.x, start.y);
    pango_cairo_show_glyph_string(cairo, run->item->analysis.font, run->glyphs);
  }
  // Cairo requires a flush before the pixels are read directly, so that pending drawing has
  // reached them.
  cairo_surface_flush(surface.get());
  return Bitmap::fromArgb(cairo_image_surface_get_data(surface.get()), width, height,
                          cairo_image_surface_get_stride(surface.get()));
}

}  // namespace bw
