/*
 * Lays the children of a scroll view's content out as equal pages along one axis and brings the
 * content to rest on one of them. The start computes a resting position for each page; buttons and
 * finished drags then pick a page, and the frame update glides the content to its position. A new
 * drag cancels the glide. The current page is the target and changes as soon as a glide begins,
 * while the page icons follow whichever page is nearest at the moment. Page numbers are clamped in
 * one place, so callers may ask for one past either end.
 */
#include "menus/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "common/EditorReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

using platform::Vector2;

namespace {

constexpr const char* kOwner = "ScrollSnapRect";
// A glide ends once the content is within 0.5 units of its page (squared distance 0.25).
constexpr float kArrivedDistanceSquared = 0.25f;
// The opacity of an arrow that has no page to go to.
constexpr float kSpentArrowAlpha = 0.3f;

float distanceSquared(Vector2 a, Vector2 b) {
    const Vector2 gap = b - a;
    return Vector2::dot(gap, gap);
}

double unscaledNow() {
    return platform::engine()->clock().unscaledTime();
}

}  // namespace

// The order matters: the axis and the page count feed the layout, the layout fills the positions
// that the starting page is looked up in, and the icons are checked against the page count.
void ScrollSnapRect::start() {
    _scrollRectComponent = object().getComponent<platform::ScrollView>();
    _scrollRectRect = object().getComponent<platform::UiRect>();
    if (auto* view = game::require(_scrollRectComponent, kOwner, "ScrollView")) {
        _container = view->content();
        if (view->horizontal() && !view->vertical()) {
            _horizontal = true;
        } else if (view->vertical() && !view->horizontal()) {
            _horizontal = false;
        } else {
            platform::log(
                "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
            _horizontal = true;
        }
    }
    auto* container = game::require(_container, kOwner, "ScrollView content");
    _pageCount = container ? static_cast<int>(container->node().childCount()) : 0;

    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    // The page actually shown: a starting page past the last one shows (and marks) the last.
    if (_showPageSelection) SetPageSelection(_currentPage);
    listen(nextButton, &ScrollSnapRect::NextScreen);
    listen(prevButton, &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::listen(const platform::Ref<platform::SceneObject>& button,
                            void (ScrollSnapRect::*step)()) {
    auto* target = button.get();
    if (!target) return;  // the buttons are optional
    auto* control = target->getComponent<platform::Button>();
    if (!control) {
        game::reportMissing(kOwner, "Button on " + target->name());
        return;
    }
    // The button's listener holds only a weak reference, so it does not keep this view alive, and
    // a press after the view is destroyed does nothing.
    std::weak_ptr<ScrollSnapRect> self = sharedAs<ScrollSnapRect>();
    control->onClick().add([self, step] {
        if (auto view = self.lock(); view && !view->isDestroyed()) (view.get()->*step)();
    });
}

void ScrollSnapRect::SetPagePositions() {
    auto* viewport = game::require(_scrollRectRect, kOwner, "UiRect");
    auto* container = _container.get();
    if (!viewport || !container) return;
    // Whole units (truncated towards zero), so that every halving below is exact integer work.
    const platform::Rectangle area = viewport->rect();
    // With 3 pages in a viewport 101 wide, the total is 303, half is 151 and half a page is 50.
    // The pages then stand at -101, 0 and 101.
    const int page = static_cast<int>(_horizontal ? area.width : area.height);
    const int total = _pageCount * page;
    // A drag of a full page or more does not count as a flick, so its end is decided by the
    // nearest page.
    _fastSwipeThresholdMaxLimit = page;
    const auto half = static_cast<float>(total / 2);     // NOLINT(bugprone-integer-division)
    const auto halfPage = static_cast<float>(page / 2);  // NOLINT(bugprone-integer-division)
    if (_horizontal) {
        container->setSizeDelta({static_cast<float>(total), 0});
        container->setAnchoredPosition({half, 0});
    } else {
        container->setSizeDelta({0, static_cast<float>(total)});
        container->setAnchoredPosition({0, half});
    }

    _pagePositions.clear();
    for (int i = 0; i < _pageCount; ++i) {
        const float along = static_cast<float>(i * page) - half + halfPage;
        // Vertically page 0 is at the top.
        const Vector2 position = _horizontal ? Vector2{along, 0} : Vector2{0, -along};
        platform::Node* child = container->node().child(static_cast<size_t>(i));
        if (auto* rect = child ? child->object().getComponent<platform::UiRect>() : nullptr)
            rect->setAnchoredPosition(position);
        // To show a page the content moves the opposite way: a page at -101 is centred when the
        // content stands at 101.
        _pagePositions.push_back(-position);
    }
}

// Writes the clamped number back to the caller, so the page it stores matches the position it
// gets: with 3 pages, 7 becomes 2 and -1 becomes 0. Null means there are no pages, and the callers
// then change nothing.
const Vector2* ScrollSnapRect::clampedPagePosition(int& aPageIndex) const {
    if (_pagePositions.empty()) return nullptr;
    aPageIndex = std::clamp(aPageIndex, 0, static_cast<int>(_pagePositions.size()) - 1);
    return &_pagePositions[static_cast<size_t>(aPageIndex)];
}

// Jumps without a glide. It leaves any glide flag alone, which is why the start clears the flag
// first.
void ScrollSnapRect::SetPage(int aPageIndex) {
    auto* container = _container.get();
    const Vector2* position = clampedPagePosition(aPageIndex);
    if (!container || !position) return;
    container->setAnchoredPosition(*position);
    _currentPage = aPageIndex;
    showArrows();
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    const Vector2* position = clampedPagePosition(aPageIndex);
    if (!position) return;
    _lerpTo = *position;
    _lerp = true;
    // Set before the content arrives, so a second press during a glide counts on from the target:
    // two quick presses on page 0 lead to page 2.
    _currentPage = aPageIndex;
    showArrows();
}

void ScrollSnapRect::showArrows() {
    // An arrow that has no page to go to is switched off and drawn faded, so that the player
    // sees where the pages end.
    const auto show = [](const platform::Ref<platform::SceneObject>& arrow, bool usable) {
        platform::SceneObject* target = arrow.get();
        auto* button = target ? target->getComponent<platform::Button>() : nullptr;
        if (!button) return;
        button->setInteractable(usable);
        const float alpha = usable ? 1.0f : kSpentArrowAlpha;
        for (platform::Graphic* graphic : target->getComponentsInChildren<platform::Graphic>()) {
            platform::Color colour = graphic->color();
            colour.a = alpha;
            graphic->setColor(colour);
        }
    };
    // With 3 pages the first offers only the next arrow and the last only the previous one; a
    // single page switches both off.
    show(prevButton, _currentPage > 0);
    show(nextButton, _currentPage < _pageCount - 1);
}

void ScrollSnapRect::NextScreen() {
    LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    LerpToPage(_currentPage - 1);
}

// Compares the content's present position with every page's resting position. Without a container
// or any positions the answer is the current page.
int ScrollSnapRect::GetNearestPage() {
    auto* container = _container.get();
    if (!container) return _currentPage;
    const Vector2 current = container->anchoredPosition();
    int nearest = _currentPage;
    float best = std::numeric_limits<float>::max();
    // Strictly nearer only: a tie keeps the lower index.
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const float distance = distanceSquared(_pagePositions[i], current);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::update() {
    if (!_lerp) return;
    auto* container = _container.get();
    if (!container) {
        _lerp = false;
        return;
    }
    // A fixed share of the remaining way each frame: the glide slows as it nears the page.
    const float share = std::min(decelerationRate * platform::engine()->clock().deltaTime(), 1.0f);
    const Vector2 current = container->anchoredPosition();
    const Vector2 position = current + (_lerpTo - current) * share;
    container->setAnchoredPosition(position);
    // The shrinking steps alone would only creep towards the page, so the last bit is set exactly.
    // Clearing the view's velocity leaves it no scrolling speed to carry the content off the page
    // again.
    if (distanceSquared(position, _lerpTo) < kArrivedDistanceSquared) {
        container->setAnchoredPosition(_lerpTo);
        _lerp = false;
        if (auto* view = _scrollRectComponent.get()) view->setVelocity({});
    }
    // Also runs on the frame of arrival, so the icon of the page landed on is marked before
    // updates stop.
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::onBeginDrag(const platform::PointerEvent& /*event*/) {
    // A drag stops a glide under way.
    _dragging = false;
    _lerp = false;
}

void ScrollSnapRect::onDrag(const platform::PointerEvent& /*event*/) {
    // The first move, not the press, fixes the start time and place; later moves only refresh the
    // icons.
    if (!_dragging) {
        auto* container = _container.get();
        if (!container) return;
        _dragging = true;
        // Unscaled time keeps the flick limit in real seconds, even when the game's time scale is
        // changed or 0.
        _timeStamp = unscaledNow();
        _startPosition = container->anchoredPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::onEndDrag(const platform::PointerEvent& /*event*/) {
    auto* container = _container.get();
    if (!container) {
        _dragging = false;
        return;
    }
    // Positive when the content moved left (or up): towards the next page.
    const Vector2 current = container->anchoredPosition();
    // Horizontally, content going from 0 to -60 gives 60; vertically, going from 0 to 60 gives 60
    // as well. Both mean the next page.
    const float moved = _horizontal ? _startPosition.x - current.x : current.y - _startPosition.y;
    const float distance = std::fabs(moved);
    // A flick: quick, further than the threshold and less than a page. A drag that never moved
    // has no start to measure from and settles on the nearest page.
    const bool flick = _dragging && unscaledNow() - _timeStamp < fastSwipeThresholdTime &&
                       distance > static_cast<float>(fastSwipeThresholdDistance) &&
                       distance < static_cast<float>(_fastSwipeThresholdMaxLimit);
    if (flick) {
        // A flick beyond the first or last page is clamped, so the content glides back to the page
        // it came from.
        LerpToPage(moved > 0 ? _currentPage + 1 : _currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

void ScrollSnapRect::InitPageSelection() {
    // Both sprites are needed; with either one unset the icons are left alone and no message is
    // logged.
    _showPageSelection = unselectedPage && selectedPage;
    if (!_showPageSelection) return;
    auto* icons = pageSelectionIcons.get();
    if (!icons || static_cast<int>(icons->childCount()) != _pageCount) {
        platform::log(
            "Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
        return;
    }
    // -1 stands for no icon marked yet, so the first selection is never taken for a repeat and has
    // no earlier icon to unmark.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    for (size_t i = 0; i < icons->childCount(); ++i) {
        auto* image = icons->child(i)->object().getComponent<platform::Image>();
        if (!image) {
            platform::log("Page selection icon at position " +
                          platform::toText(static_cast<int>(i)) + " is missing Image component");
        }
        // An icon without an image keeps its place, empty.
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // This is called on every frame of a glide and on drag moves, so an unchanged page returns
    // before any sprite is touched.
    if (aPageIndex == _previousPageSelectionIndex) return;
    auto mark = [this](int index, const platform::SpriteHandle& sprite) {
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return;
        if (auto* image = _pageSelectionImages[static_cast<size_t>(index)].get()) {
            image->setSprite(sprite);
            // The two sprites may differ in size, so the icon is resized after each swap.
            image->setNativeSize();
        }
    };
    if (_previousPageSelectionIndex >= 0) mark(_previousPageSelectionIndex, unselectedPage);
    mark(aPageIndex, selectedPage);
    _previousPageSelectionIndex = aPageIndex;
}
