/*
 * Feeds simulated mouse and finger input to an event system and checks which objects receive which
 * events, in what order. Handler components append text to one shared journal; a test builds
 * images on the canvas, moves or presses the pointer, and compares what Take() returns with the
 * expected list. The fixture's mouse helpers run a frame themselves, while calls on `input` change
 * state that the next Frame() reads. The raycast cases skip the journal and ask HitAt() for the
 * object under a point.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "tests/platform/ui/PointerFixture.h"

namespace {

using namespace platform;
using uitest::PointerFixture;

// One static list shared by the handler components, returned by reference so that they can append
// and Take() can empty it. It outlives each test, which is why SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every event it receives to the journal as "<event> <object>".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    // The click count goes into the text, so a quick second click reads "Click2 A"; Clicker and
    // Switcher write a plain "Click A".
    void OnPointerClick(PointerEventData& e) override { Note("Click" + std::to_string(e.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }
    void OnSelect(BaseEventData&) override { Note("Select"); }
    void OnDeselect(BaseEventData&) override { Note("Deselect"); }

private:
    void Note(const std::string& what) { Journal().push_back(what + " " + gameObject().name()); }
};

// Takes presses and clicks only.
class Clicker : public Behaviour,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Journal().push_back("Down " + gameObject().name()); }
    void OnPointerUp(PointerEventData&) override { Journal().push_back("Up " + gameObject().name()); }
    void OnPointerClick(PointerEventData&) override { Journal().push_back("Click " + gameObject().name()); }
};

// A click that switches the event system off, as a button that pauses the game for an advert does.
class Switcher : public Behaviour, public IPointerClickHandler {
public:
    SceneObject* system = nullptr;
    void OnPointerClick(PointerEventData&) override {
        Journal().push_back("Click " + gameObject().name());
        // Runs inside the event system's own dispatch, so the system is disabled while it is still
        // handling the release.
        system->SetActive(false);
    }
};

class ScrollTaker : public Behaviour, public IScrollHandler {
public:
    void OnScroll(PointerEventData& e) override {
        // The cast drops the fraction, so a delta of 3 reads "Scroll 3" and not "Scroll 3.000000".
        Journal().push_back("Scroll " + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }
};

class EventSystemTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        Journal().clear();
        canvas = MakeInteractiveCanvas();
    }
    // Returns the events since the last call and empties the journal, so each expectation covers
    // one step. Tests also call it and ignore the result to discard set-up events such as Enter.
    std::vector<std::string> Take() {
        auto events = Journal();
        Journal().clear();
        return events;
    }
    Canvas* canvas = nullptr;
};

using Events = std::vector<std::string>;

// Raycast order and blocking: each case builds a scene and names the object hit at (50, 50).
struct RaycastCase {
    const char* name;
    // Takes the base fixture type because RaycastOrder is declared further down; As() casts back
    // to it.
    std::function<void(PointerFixture&, Canvas*)> build;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RaycastCase. Failure messages then show the case name instead of raw bytes.
void PrintTo(const RaycastCase& c, std::ostream* os) {
    *os << c.name;
}

// Republishes fixture helpers as public, because the case lambdas are not members and call them
// from outside.
class RaycastOrder : public EventSystemTest, public testing::WithParamInterface<RaycastCase> {
public:
    using PointerFixture::MakeImage;
    using PointerFixture::MakeInteractiveCanvas;
    using UiFixture::MakeRect;
};

TEST_P(RaycastOrder, HitsTheTopmostTarget) {
    GetParam().build(*this, canvas);
    EXPECT_EQ(HitAt({50, 50}), GetParam().expected);
}

// Unchecked downcast: it holds because HitsTheTopmostTarget passes itself, and its class derives
// from RaycastOrder.
RaycastOrder& As(PointerFixture& f) {
    return static_cast<RaycastOrder&>(f);
}

// MakeImage takes x, y, width and height, with x and y measured from the parent's corner, so an
// image at 0, 0 of size 100 by 100 contains the probe point (50, 50). Cases that expect "Under"
// place such an image first and then add something later, and so higher, that must not take the
// hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastOrder,
    testing::Values(
        RaycastCase{"Nothing", [](PointerFixture&, Canvas*) {}, ""},
        RaycastCase{"LaterSiblingIsAbove",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("First", c->rectTransform(), 0, 0, 100, 100);
                        As(f).MakeImage("Second", c->rectTransform(), 0, 0, 100, 100);
                    },
                    "Second"},
        RaycastCase{"ChildIsAboveItsParent",
                    [](PointerFixture& f, Canvas* c) {
                        Image* parent = As(f).MakeImage("Parent", c->rectTransform(), 0, 0, 100, 100);
                        As(f).MakeImage("Child", parent->rectTransform(), 0, 0, 100, 100);
                    },
                    "Child"},
        RaycastCase{"MissedObjectsDoNotCount",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                        As(f).MakeImage("Elsewhere", c->rectTransform(), 60, 60, 100, 100);
                    },
                    "Under"},
        RaycastCase{"NonTargetsLetHitsThrough",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                        As(f).MakeImage("Glass", c->rectTransform(), 0, 0, 100, 100)->SetRaycastTarget(false);
                    },
                    "Under"},
        RaycastCase{"HigherCanvasOrderWins",
                    [](PointerFixture& f, Canvas* c) {
                        Canvas* top = As(f).MakeInteractiveCanvas("Top", 5);
                        As(f).MakeImage("OnTop", top->rectTransform(), 0, 0, 100, 100);
                        As(f).MakeImage("Below", c->rectTransform(), 0, 0, 100, 100);
                    },
                    "OnTop"},
        RaycastCase{"NestedCanvasOverridingItsSorting",
                    [](PointerFixture& f, Canvas* c) {
                        Image* window = As(f).MakeImage("Window", c->rectTransform(), 0, 0, 100, 100);
                        auto* own = window->gameObject().AddComponent<Canvas>();
                        // Without the override, LaterButLower would win as the later sibling. The
                        // nested canvas needs its own raycaster too, as the next case shows.
                        own->SetOverrideSorting(true);
                        own->SetSortingOrder(10);
                        window->gameObject().AddComponent<GraphicRaycaster>();
                        As(f).MakeImage("LaterButLower", c->rectTransform(), 0, 0, 100, 100);
                    },
                    "Window"},
        RaycastCase{"NestedCanvasWithoutARaycasterIsNotHit",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                        Image* deaf = As(f).MakeImage("Deaf", c->rectTransform(), 0, 0, 100, 100);
                        // The nested canvas takes Deaf out of the parent canvas's raycast and has
                        // no raycaster of its own, so the hit falls through to Under.
                        deaf->gameObject().AddComponent<Canvas>();
                    },
                    "Under"},
        RaycastCase{"GroupThatDoesNotBlockLetsHitsThrough",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                        Image* over = As(f).MakeImage("Over", c->rectTransform(), 0, 0, 100, 100);
                        over->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                    },
                    "Under"},
        RaycastCase{
            "GroupIgnoringItsParentsBlocksAgain",
            [](PointerFixture& f, Canvas* c) {
                // Anchors from 0 to 1 with zero extra size stretch the panel over the canvas. It
                // has no graphic; it just passes its group setting down to Inner.
                RectTransform* panel = As(f).MakeRect("Panel", c->rectTransform(), {0, 0}, {1, 1}, {0, 0});
                panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                Image* inner = As(f).MakeImage("Inner", panel, 0, 0, 100, 100);
                // Cuts the inherited setting, so Inner's own group, which still blocks, decides
                // alone.
                inner->gameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
            },
            "Inner"},
        RaycastCase{"MaskCutsOffChildrenOutsideIt",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                        Image* mask = As(f).MakeImage("Mask", c->rectTransform(), 60, 60, 40, 40);
                        mask->gameObject().AddComponent<Mask>();
                        // The offset of -60 undoes the mask's position, so Overflow spans 0 to 100
                        // and contains (50, 50). The mask spans 60 to 100, and a point outside it
                        // does not hit its children.
                        As(f).MakeImage("Overflow", mask->rectTransform(), -60, -60, 100, 100);
                    },
                    "Under"},
        RaycastCase{"RectMaskCutsOffToo",
                    [](PointerFixture& f, Canvas* c) {
                        As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                        // A bare rectangle from 0 to 40 without a graphic; Clipped reaches 100,
                        // but the point at 50 lies past the clip edge.
                        RectTransform* clip = As(f).MakeRect("Clip", c->rectTransform(), {0, 0}, {0, 0},
                                                             {40, 40}, {0, 0}, {0, 0});
                        clip->gameObject().AddComponent<RectMask2D>();
                        As(f).MakeImage("Clipped", clip, 0, 0, 100, 100);
                    },
                    "Under"},
        RaycastCase{"InsideTheMaskTheChildIsHit",
                    [](PointerFixture& f, Canvas* c) {
                        Image* mask = As(f).MakeImage("Mask", c->rectTransform(), 40, 40, 40, 40);
                        mask->gameObject().AddComponent<Mask>();
                        As(f).MakeImage("Inside", mask->rectTransform(), -40, -40, 100, 100);
                    },
                    "Inside"},
        RaycastCase{
            "InactiveAndDisabledGraphicsAreNotHit",
            [](PointerFixture& f, Canvas* c) {
                As(f).MakeImage("Under", c->rectTransform(), 0, 0, 100, 100);
                // Two ways to drop out: the whole object inactive here, just the Image component
                // disabled below.
                As(f).MakeImage("Off", c->rectTransform(), 0, 0, 100, 100)->gameObject().SetActive(false);
                As(f).MakeImage("Disabled", c->rectTransform(), 0, 0, 100, 100)->SetEnabled(false);
            },
            "Under"}),
    [](const testing::TestParamInfo<RaycastCase>& info) { return info.param.name; });

TEST_F(EventSystemTest, AlphaTestTurnsTransparentPixelsAway) {
    MakeImage("Under", canvas->rectTransform(), 0, 0, 100, 100);
    Image* picture = MakeImage("Picture", canvas->rectTransform(), 0, 0, 100, 100);
    // Left half opaque, right half clear.
    std::vector<std::uint8_t> pixels(2 * 1 * 4, 255);
    // Four bytes per pixel: 0 to 3 are the left pixel, 4 to 7 the right, and 7 is the right one's
    // alpha.
    pixels[7] = 0;
    auto texture = std::make_shared<UITexture>("Half", 2, 1, pixels);
    picture->SetSprite(std::make_shared<UISprite>("Half", texture, Rect{0, 0, 2, 1}));
    // Point 25 of 100 falls on the left pixel with alpha 1, which passes 0.5; point 75 falls on
    // the right with alpha 0, so the hit goes on to Under.
    picture->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(HitAt({25, 50}), "Picture");
    EXPECT_EQ(HitAt({75, 50}), "Under");
}

struct DragCase {
    const char* name;
    float moved;
    Events expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickOrDrag : public EventSystemTest, public testing::WithParamInterface<DragCase> {};

// The threshold is inclusive: a 9-pixel move stays a click, and 10 pixels start a drag. Even the
// 60-pixel case releases at x 110, still inside the 200-wide target, so the click and the drop
// land on T.
TEST_P(ClickOrDrag, TheDragThresholdSeparatesThem) {
    Image* target = MakeImage("T", canvas->rectTransform(), 0, 0, 200, 200);
    target->gameObject().AddComponent<Recorder>();
    // Enter is journalled here and thrown away by Take(), which leaves the expected lists starting
    // at Down.
    MouseMove({50, 50});
    Take();
    MouseDown({50, 50});
    MouseMove({50 + GetParam().moved, 50});
    MouseUp();
    EXPECT_EQ(Take(), GetParam().expected);
}

// An object that takes both the press and the drag still hears the click at the end of its drag (handlers
// that must not, like drag listeners, ignore clicks while dragging).
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickOrDrag,
    testing::Values(
        DragCase{"Still", 0, {"Down T", "Up T", "Click1 T"}},
        DragCase{"UnderTheThreshold", 9, {"Down T", "Up T", "Click1 T"}},
        DragCase{"AtTheThreshold",
                 10,
                 {"Down T", "BeginDrag T", "Drag T", "Up T", "Click1 T", "Drop T", "EndDrag T"}},
        DragCase{"Far", 60, {"Down T", "BeginDrag T", "Drag T", "Up T", "Click1 T", "Drop T", "EndDrag T"}}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

// A press and its drag can belong to different objects. Button has no drag handler, so the drag
// goes to List, and because the two differ the press is ended early with an Up and no click
// follows.
TEST_F(EventSystemTest, ADragOfAnotherObjectReleasesThePressAndSendsNoClick) {
    Image* list = MakeImage("List", canvas->rectTransform(), 0, 0, 200, 200);
    list->gameObject().AddComponent<Recorder>();
    Image* button = MakeImage("Button", list->rectTransform(), 0, 0, 100, 100);
    button->gameObject().AddComponent<Clicker>();
    MouseMove({50, 50});
    Take();
    MouseDown({50, 50});
    EXPECT_EQ(Take(), (Events{"Down Button"}));
    // Five pixels from the press is under the threshold; the next move, 30 pixels from it, is past
    // it.
    MouseMove({50, 55});
    EXPECT_EQ(Take(), Events{});
    MouseMove({50, 80});
    // The button takes the press; the list, its nearest drag handler above it, takes the drag.
    EXPECT_EQ(Take(), (Events{"BeginDrag List", "Up Button", "Drag List"}));
    MouseUp();
    // Button already got its Up when the drag began, so the release adds none. Drop climbs from
    // Button, which has no drop handler, to List.
    EXPECT_EQ(Take(), (Events{"Drop List", "EndDrag List"}));
}

TEST_F(EventSystemTest, AReleaseElsewhereIsNoClick) {
    Image* a = MakeImage("A", canvas->rectTransform(), 0, 0, 100, 100);
    a->gameObject().AddComponent<Recorder>();
    MakeImage("B", canvas->rectTransform(), 300, 0, 100, 100);
    MouseDown({50, 50});
    Take();
    // Move and release go in without a frame between them, so the event system sees both at once.
    input->MoveMouse({350, 50});
    input->ReleaseMouse();
    // Keeps the 300-pixel move from counting as a drag, which would add drag events to the list.
    eventSystem->SetPixelDragThreshold(1000);
    Frame();
    EXPECT_EQ(Take(), (Events{"Up A", "Exit A"}));
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwo) {
    Image* a = MakeImage("A", canvas->rectTransform(), 0, 0, 100, 100);
    a->gameObject().AddComponent<Recorder>();
    MouseDown({50, 50});
    MouseUp();
    MouseDown({50, 50});
    MouseUp();
    const Events events = Take();
    EXPECT_EQ(events.back(), "Click2 A");
    // Half a second breaks the run of clicks, so the count starts again at 1.
    RunSeconds(0.5);
    MouseDown({50, 50});
    MouseUp();
    EXPECT_EQ(Take().back(), "Click1 A");
}

// Hover is tracked for the hit object and its ancestors. Entering A at x 50 also enters Panel,
// child first; crossing to B at x 150 sends Panel neither Exit nor Enter, because A and B share
// it.
TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    Image* panel = MakeImage("Panel", canvas->rectTransform(), 0, 0, 200, 100);
    panel->gameObject().AddComponent<Recorder>();
    Image* a = MakeImage("A", panel->rectTransform(), 0, 0, 100, 100);
    a->gameObject().AddComponent<Recorder>();
    Image* b = MakeImage("B", panel->rectTransform(), 100, 0, 100, 100);
    b->gameObject().AddComponent<Recorder>();
    MouseMove({50, 50});
    EXPECT_EQ(Take(), (Events{"Enter A", "Enter Panel"}));
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    MouseMove({60, 50});
    EXPECT_EQ(Take(), Events{});
    MouseMove({150, 50});
    EXPECT_EQ(Take(), (Events{"Exit A", "Enter B"}));
    MouseMove({500, 500});
    // Leaving everything exits in the order the objects were entered.
    EXPECT_EQ(Take(), (Events{"Exit Panel", "Exit B"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

// A finger has no hover before it touches, so Enter and Down come in one frame, and lifting sends
// Exit after the click. The argument 0 is the finger id given to Touch().
TEST_F(EventSystemTest, AFingerEntersWhenItTouchesAndLeavesWhenItLifts) {
    Image* a = MakeImage("A", canvas->rectTransform(), 0, 0, 100, 100);
    a->gameObject().AddComponent<Recorder>();
    input->Touch(0, {50, 50});
    Frame();
    EXPECT_EQ(Take(), (Events{"Enter A", "Down A"}));
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    input->Lift(0);
    Frame();
    EXPECT_EQ(Take(), (Events{"Up A", "Click1 A", "Exit A"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

// The click handler disables the event system in the middle of the release. The click must arrive
// once, and after the system is switched on again pointer 0 must be over nothing.
TEST_F(EventSystemTest, AClickThatSwitchesTheSystemOffEndsItsReleaseSafely) {
    struct Case {
        const char* name;
        std::function<void()> press;
        std::function<void()> release;
    };
    const std::vector<Case> cases = {{"finger",
                                      [&] {
                                          input->Touch(0, {50, 50});
                                      },
                                      [&] { input->Lift(0); }},
                                     {"mouse",
                                      [&] {
                                          // Already runs a frame, so the loop's next Frame()
                                          // merely holds the button; Touch() and the two release
                                          // calls leave that frame to the loop.
                                          MouseDown({50, 50});
                                      },
                                      [&] { input->ReleaseMouse(); }}};
    for (const Case& c : cases) {
        Image* a = MakeImage("A", canvas->rectTransform(), 0, 0, 100, 100);
        a->gameObject().AddComponent<Switcher>()->system = &eventSystem->gameObject();
        c.press();
        Frame();
        c.release();
        Frame();
        EXPECT_EQ(Take(), (Events{"Click A"})) << c.name;
        EXPECT_FALSE(eventSystem->isActiveAndEnabled()) << c.name;
        eventSystem->gameObject().SetActive(true);
        input->NextFrame();
        Frame();
        EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0)) << c.name << ": the pointer was let go";
        a->gameObject().SetActive(false);
    }
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects) {
    Image* a = MakeImage("A", canvas->rectTransform(), 0, 0, 100, 100);
    a->gameObject().AddComponent<Recorder>();
    // Select is sent during the call itself, with no frame in between.
    eventSystem->SetSelectedGameObject(&a->gameObject());
    EXPECT_EQ(Take(), (Events{"Select A"}));
    MouseDown({50, 50});
    MouseUp();
    Take();
    MouseDown({500, 500});
    // A press over nothing clears the selection, and the pointer's move away from A adds Exit
    // after Deselect.
    EXPECT_EQ(Take(), (Events{"Deselect A", "Exit A"}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandlerAbove) {
    Image* view = MakeImage("View", canvas->rectTransform(), 0, 0, 100, 100);
    view->gameObject().AddComponent<ScrollTaker>();
    // Item is hit first as the child but has no scroll handler, so the event climbs to View.
    MakeImage("Item", view->rectTransform(), 0, 0, 100, 100);
    input->MoveMouse({50, 50});
    input->Scroll({0, 3});
    Frame();
    EXPECT_EQ(Take(), (Events{"Scroll 3"}));
}

TEST_F(EventSystemTest, AnEventSystemSwitchedOffSendsNothing) {
    Image* a = MakeImage("A", canvas->rectTransform(), 0, 0, 100, 100);
    a->gameObject().AddComponent<Recorder>();
    MouseMove({50, 50});
    Take();
    eventSystem->gameObject().SetActive(false);
    // Switching off sends the pending Exit at once, without a frame, so A is not left hovered.
    EXPECT_EQ(Take(), (Events{"Exit A"}));
    EXPECT_EQ(EventSystem::current(), nullptr);
    MouseDown({50, 50});
    MouseUp();
    EXPECT_EQ(Take(), Events{});
}

}  // namespace
