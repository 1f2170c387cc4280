/*
 * Builds a modal panel from the top down: title, message, then a button that dismisses it. The
 * rows are stacked first and measured afterwards, because the panel's height depends on how the
 * text wraps.
 */
#include "platform/views/alert.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace bw {
namespace {

constexpr Color kShade{0.05, 0.03, 0.15, 0.55};
constexpr Color kInk{0.17, 0.13, 0.33};
constexpr Color kButtonColor{0.42, 0.3, 0.85};
constexpr double kPanelWidth = 1040;
constexpr double kMargin = 64;
constexpr double kGap = 40;
constexpr Size kButtonSize{360, 116};

}  // namespace

Alert::Alert(Attach at, const AlertDef& def) : Modal(at, kShade, def.onDismiss) {
  // Added before the rows so that it lies behind them; its size is set at the end.
  Shape& panel = add<RoundedRect>(0, 0, 0, 0, 48);
  Group& rows = add<Group>();
  double height = 0;
  // Rows are placed by their centres: a button 116 high that starts at 200 gets y = 258, and the
  // next row would start at 356.
  const auto stack = [&height](Node& row) {
    row.y = height + row.height() / 2;
    height += row.height() + kGap;
  };
  const auto addParagraph = [&](const std::string& text, const char* font, double size) {
    if (text.empty()) return;
    stack(rows.add<Text>(TextDef{.text = text,
                                 .font = font,
                                 .fontSize = size,
                                 .width = kPanelWidth - 2 * kMargin,
                                 .align = TextAlign::center,
                                 .fill = kInk}));
  };
  addParagraph(def.title, kSystemFontBold, 60);
  addParagraph(def.message, kSystemFont, 48);

  button_ = &rows.add<Group>();
  button_->add<RoundedRect>(0, 0, kButtonSize.width, kButtonSize.height, kButtonSize.height / 2).fill = kButtonColor;
  button_->add<Text>(TextDef{.text = def.button, .font = kSystemFontBold, .fontSize = 52});
  button_->tap.listen([this](const TapEvent&) {
    dismiss();
    return true;
  });
  stack(*button_);

  // The rows run downwards from 0, so half their height lifts them to the modal's centre.
  rows.y = -rows.height() / 2;
  panel.setSize({kPanelWidth, rows.height() + 2 * kMargin});
}

}  // namespace bw
