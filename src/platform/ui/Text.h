// A text label. Every change of its string is an engine trace event "text OBJECT VALUE" (a line
// break in the value is written as the two characters \n, so that one event stays one line).
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const char* kindName() const override { return "Text"; }

    const std::string& text() const { return text_; }
    // Traces the change; setting the same string again is no event.
    void setText(const std::string& text);
    // Font size in canvas units.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace platform
