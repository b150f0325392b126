// A paged scroll view: the scroll view on this object becomes a row (or column) of full-size pages,
// one viewport apart, that always comes to rest on one page. Letting go of a drag glides to the
// nearest page; a short, quick flick moves exactly one page on from the page the drag began at.
// Optional previous and next buttons glide one page back or on, and optional page icons mark the
// page in view.
//
// The object also carries an image, a mask (which clips the pages to the viewport) and the scroll
// view; its own rectangle is the viewport, one page in size. The pages are the children of the
// scroll view's content, counted and laid out once before the first frame. Distances are canvas
// units; the flick is timed in unscaled seconds, the glide runs on scaled time (a stopped game
// holds it).
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"

class ScrollSnapRect : public platform::Behaviour {
  public:
    // Set starting page index - starting from 0.
    int startingPage = 0;
    // Threshold time for fast swipe in seconds (unscaled): a shorter drag may be a flick.
    float fastSwipeThresholdTime = 0.3f;
    // Threshold distance for fast swipe in (unscaled) canvas units: a flick moves further.
    int fastSwipeThresholdDistance = 100;
    // How fast the page lerps to its target position: the share of the remaining way covered
    // per second.
    float decelerationRate = 10;
    // Button to go to the previous page (optional).
    platform::Ref<platform::SceneObject> prevButton;
    // Button to go to the next page (optional).
    platform::Ref<platform::SceneObject> nextButton;
    // Sprite for unselected page (optional).
    platform::SpriteHandle unselectedPage;
    // Sprite for selected page (optional).
    platform::SpriteHandle selectedPage;
    // Container with page images (optional): one child image per page, in page order.
    platform::Ref<platform::Node> pageSelectionIcons;

    void start() override;
    void update() override;
    void onBeginDrag(const platform::PointerEvent& event) override;
    void onDrag(const platform::PointerEvent& event) override;
    void onEndDrag(const platform::PointerEvent& event) override;

    // Lays the pages out side by side, one viewport apart.
    void SetPagePositions();
    // Shows a page at once (the index clamped to the pages).
    void SetPage(int aPageIndex);
    // Starts a glide to a page (the index clamped to the pages).
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    // The page whose position is closest to the content's; ties go to the lower index.
    int GetNearestPage();
    void InitPageSelection();
    // Marks page aPageIndex's icon selected and the previous one unselected.
    void SetPageSelection(int aPageIndex);

    // The page shown or being glided to, and whether a glide is under way.
    int currentPage() const { return _currentPage; }
    bool gliding() const { return _lerp; }
    int pageCount() const { return _pageCount; }

  private:
    // The content's position along the paging axis for a page index clamped to the pages; none
    // without pages.
    const platform::Vector2* clampedPagePosition(int& aPageIndex) const;
    // The previous arrow is usable past the first page, the next one before the last.
    void showArrows();
    void listen(const platform::Ref<platform::SceneObject>& button, void (ScrollSnapRect::*step)());

    // A flick must move the content less than this: one page width (or height).
    int _fastSwipeThresholdMaxLimit = 0;
    platform::Ref<platform::ScrollView> _scrollRectComponent;
    platform::Ref<platform::UiRect> _scrollRectRect;  // the viewport
    platform::Ref<platform::UiRect> _container;       // the content; its children are the pages
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    platform::Vector2 _lerpTo;
    // Entry i is the content position that shows page i.
    std::vector<platform::Vector2> _pagePositions;
    bool _dragging = false;  // the current drag has had its first movement
    double _timeStamp = 0;   // unscaled seconds at the first movement of the current drag
    platform::Vector2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = 0;
    std::vector<platform::Ref<platform::Image>> _pageSelectionImages;
};
