#pragma once

#include <string>
#include <string_view>

#include "host/engine/sprite.h"
#include "host/engine/widgets/widget.h"

namespace quartermile {

class TextLabel final : public WidgetKind<TextLabel> {
public:
    using WidgetKind::WidgetKind;

    /// A text that begins with "$" is a key, resolved whenever the label is shown.
    void SetText(std::string_view text);
    /// For names and messages from outside the game: shown as it is, whatever it begins with.
    void SetPlainText(std::string_view text);
    const std::string& GetText() const { return text_; }
    std::string GetShownText() const;

    const std::string& GetStyle() const { return style_; }
    void SetStyle(std::string_view style) { style_ = style; }
    const Sprite& GetIcon() const { return icon_; }
    void SetIcon(Sprite icon) { icon_ = std::move(icon); }

private:
    Vec2 GetDefaultSize() const override { return kLeafSize; }

    std::string text_;
    bool plain_ = false;
    std::string style_;
    Sprite icon_;
};

class Picture final : public WidgetKind<Picture> {
public:
    using WidgetKind::WidgetKind;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

private:
    Vec2 GetDefaultSize() const override { return kLeafSize; }

    Sprite sprite_;
};

/// A bar, or with sectors a ring. This engine takes a new value at once, whatever the transition.
class ProgressBar final : public WidgetKind<ProgressBar> {
public:
    using WidgetKind::WidgetKind;

    float GetValue() const { return value_; }
    /// Clamped to 0..1.
    void SetValue(float value, float transitionMs);

    int GetSectorCount() const { return sectorCount_; }
    void SetSectorCount(int count) { sectorCount_ = count; }
    /// From and to, in radians.
    Vec2 GetSectorAngles() const { return sectorAngles_; }
    void SetSectorAngles(float from, float to) { sectorAngles_ = {from, to}; }

private:
    Vec2 GetDefaultSize() const override { return kLeafSize; }

    float value_ = 0;
    int sectorCount_ = 0;
    Vec2 sectorAngles_;
};

}  // namespace quartermile
