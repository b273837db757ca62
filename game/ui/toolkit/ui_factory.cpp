/*
 * Builds the common interface parts on top of one another. `Rect` and `Box` make bare children,
 * `Panel` adds an image to one, and `Picture` gives that a sprite and lets taps through; the
 * rounded panel, chip, icon and badge start from `Picture`. Texts go through `Label`, which copies
 * its font from the installed theme, so `SetTheme` has to come before the screens are built. The
 * theme is the only state, kept for the run.
 */
#include "game/ui/toolkit/ui_factory.h"

#include "base/numeric.h"
#include "core/interface/number_format.h"
#include "engine/runtime/per_run.h"
#include "game/ui/toolkit/ui_sprites.h"

namespace pelmora::UiFactory {

namespace {

constexpr float LineSpacing = 0.9f;

struct Installed {
    UiTheme theme;
};

}  // namespace

const UiTheme& Theme() {
    return PerRun<Installed>().theme;
}

// Changes what later builders read; a label that is already built keeps the font it was given.
void SetTheme(UiTheme theme) {
    PerRun<Installed>().theme = std::move(theme);
}

UiRect& Rect(UiRect& parent, std::string name, const UiArea& area) {
    return parent.CreateChild(std::move(name), area.anchorMin, area.anchorMax, area.offsetMin,
                              area.offsetMax);
}

UiRect& Box(UiRect& parent, std::string name, const UiBox& box) {
    return parent.CreateBox(std::move(name), box.anchor, box.position, box.size);
}

UiText& Label(UiRect& parent, std::string_view text, const LabelStyle& style) {
    auto& label = Rect(parent, "Label").Add<UiText>();
    label.text = text;
    label.color = style.color;
    label.takesTaps = false;
    label.style.font = Theme().font;
    label.style.size = style.size;
    label.style.alignment = style.alignment;
    label.style.lineSpacing = LineSpacing;
    if (style.outline) label.AddOutline(UiTheme::Ink.WithAlpha(0.85f), {3, -3});
    return label;
}

// The text is in a child of the named rectangle, so `Rect()` of the result gives that inner
// "Label". To move or resize the caption, change its parent.
UiText& Caption(UiRect& parent, std::string name, const UiArea& area, std::string_view text,
                const LabelStyle& style) {
    return Label(Rect(parent, std::move(name), area), text, style);
}

UiImage& Icon(UiRect& parent, Ref<Sprite> sprite, Color color, const UiSquare& square) {
    UiImage& icon = Picture(parent, "Icon", std::move(sprite), color, square);
    icon.fit = ImageFit::KeepAspect;
    return icon;
}

UiImage& Panel(UiRect& parent, std::string name, Color color, const UiArea& area) {
    auto& panel = Rect(parent, std::move(name), area).Add<UiImage>();
    panel.color = color;
    return panel;
}

// Starts as a `Panel`, whose image would stop taps, and then turns them off, so a control made
// from a picture must turn them on itself.
UiImage& Picture(UiRect& parent, std::string name, Ref<Sprite> sprite, Color color, const UiArea& area) {
    UiImage& picture = Panel(parent, std::move(name), color, area);
    picture.sprite = std::move(sprite);
    picture.takesTaps = false;
    return picture;
}

UiImage& RoundedPanel(UiRect& parent, std::string name, Color color, const UiArea& area) {
    return Sliced(Picture(parent, std::move(name), {}, color, area), Rounded(), 1);
}

// Gives the object and not the text, so that switching it off hides the panel and its label
// together.
SceneObject& Badge(UiRect& parent, std::string name, Color color, const UiArea& area, std::string_view text,
                   int fontSize) {
    UiRect& badge = RoundedPanel(parent, std::move(name), color, area).Rect();
    Label(badge, text, {.size = fontSize});
    return badge.Object();
}

UiGroup& FadeGroup(UiRect& rect) {
    UiGroup& group = rect.Add<UiGroup>();
    group.takesTaps = false;
    return group;
}

// Built on `Panel` and not on `Picture`, so the card stops taps from reaching what is behind it.
// The plank is inset by 10 at the sides and top and by 14 at the bottom, and content belongs in
// it.
UiRect& WoodPanel(UiRect& parent, std::string name, const UiArea& area) {
    UiImage& card = Sliced(Panel(parent, std::move(name), Colors::White, area), UiSprites::Panel(), 1.1f);
    return Rect(card.Rect(), "Plank", {.offsetMin = {10, 14}, .offsetMax = {-10, -10}});
}

UiImage& Chip(UiRect& parent, std::string name, const UiArea& area) {
    return Sliced(Picture(parent, std::move(name), nullptr, Colors::White, area), UiSprites::Chip(), 1.4f);
}

UiRect& Separator(UiRect& parent, std::string_view title, const UiArea& area) {
    constexpr float TitleLeft = 0.3f;
    constexpr float TitleRight = 0.7f;
    UiRect& separator = Rect(parent, "Separator", area);
    const auto addLine = [&](std::string name, float left, float right) {
        Picture(separator, std::move(name), nullptr, UiTheme::Cream.WithAlpha(0.45f),
                {.anchorMin = {left, 0.5f},
                 .anchorMax = {right, 0.5f},
                 .offsetMin = {0, -2},
                 .offsetMax = {0, 2}});
    };
    addLine("LineLeft", 0, TitleLeft);
    addLine("LineRight", TitleRight, 1);
    Label(Rect(separator, "Title", {.anchorMin = {TitleLeft, 0}, .anchorMax = {TitleRight, 1}}), title,
          {.size = 36, .color = UiTheme::Cream});
    return separator;
}

// Changes the image in place and replaces any sprite that it had, which is why callers can pass
// one without a sprite.
UiImage& Sliced(UiImage& image, Ref<Sprite> sprite, float pixelsPerUnit) {
    image.sprite = std::move(sprite);
    image.fit = ImageFit::Sliced;
    image.borderPixelsPerUnit = pixelsPerUnit;
    return image;
}

// The text, the lack of wrapping and the greatest size must be set before measuring, since the
// preferred width is taken with them.
void SetOneLine(UiText& label, std::string_view text, int maxSize, int minSize) {
    label.text = text;
    label.style.wraps = false;
    label.style.size = maxSize;

    const float width = label.Rect().Size().x;
    const float preferred = label.PreferredWidth();
    // Takes the width as proportional to the size: a text that needs 400 at size 40 gets 300 * 40
    // / 400 = 30 in a label 300 wide. Rounding down keeps it within the label, but `minSize` wins,
    // so a very long text can still overflow. A label whose width is 0 keeps `maxSize`.
    if (width > 0 && width < preferred)
        label.style.size = std::max(minSize, FloorToInt(width * maxSize / preferred));
}

std::string Number(double value) {
    return NumberFormat::Short(value);
}

// The names follow the order of `StatType`, and a new stat needs its own here, or its entry is a
// null pointer. They are in lower case for use within a sentence; `UpgradeTexts` capitalizes them
// for titles.
std::string StatName(StatType stat) {
    constexpr std::array<const char*, StatBlock::Count> Names = {"PV",      "dégâts",       "vit. d'attaque",
                                                                 "vitesse", "régénération", "armure"};
    const auto index = static_cast<std::size_t>(stat);
    // A value outside the table is shown as its number. A negative one becomes a huge index in the
    // cast, so it ends here too.
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(stat));
}

}  // namespace pelmora::UiFactory
