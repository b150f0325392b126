// 3D figures hung under UI elements: listed among the visible elements in the hierarchy's order,
// placed in the own space of the element they hang under, with its alpha and clip, never catching
// a press; left out when hidden; and left out of the world's frame whatever their layer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/VisibleElements.h"

namespace platform {
namespace {

using fixtures::UiFixture;

MeshHandle triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->indices = {0, 2, 1};
    return mesh;
}

// A window with a title, a figure (a root node with a mesh and a part below it with one) and a
// button after it, as the cleared window holds them.
struct FigureWindow : UiFixture {
    SceneObject& window = panel("Window", {640, 360}, {800, 600});
    SceneObject& title = panel("Title", {640, 600}, {400, 60}, &window);
    SceneObject& figure = engine.createObject("Figure", &window.node());
    SceneObject& part = engine.createObject("Part", &figure.node());
    SceneObject& button = panel("Button", {640, 120}, {200, 80}, &window);
    MeshRenderer& figureMesh = figure.addComponent<MeshRenderer>();
    MeshRenderer& partMesh = part.addComponent<MeshRenderer>();

    FigureWindow() {
        // Created after the button, placed before it.
        figure.node().setSiblingIndex(1);
        figureMesh.setMesh(triangle());
        partMesh.setMesh(triangle());
        figure.node().setLocalPosition({-300, -250, 0});
        figure.node().setLocalScale({50, 50, 50});
        part.node().setLocalPosition({0, 2, 0});
    }

    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const VisibleElement& element : collectVisibleElements(engine))
            names.push_back(element.object->name() + (element.figure ? "*" : ""));
        return names;
    }
    // The object's entry in a fresh list, valid until the next call.
    // The entry of `object` in the list collected now; entries found before stay valid until the
    // next collect().
    void collect() { elements = collectVisibleElements(engine); }
    const VisibleElement* entryOf(const SceneObject& object) {
        if (elements.empty()) collect();
        for (const VisibleElement& element : elements) {
            if (element.object == &object) return &element;
        }
        return nullptr;
    }

    std::vector<VisibleElement> elements;
};

TEST(InterfaceFigure, IsListedAfterItsElementAndBeforeItsLaterSiblings) {
    FigureWindow ui;
    EXPECT_EQ(ui.order(), (std::vector<std::string>{"Canvas", "Window", "Title", "Figure*", "Part*",
                                                    "Button"}));
}

TEST(InterfaceFigure, LiesInTheOwnSpaceOfTheElementItHangsUnder) {
    FigureWindow ui;
    // The window's own node transform is no part of the figure's place.
    ui.window.node().setLocalPosition({1000, 1000, 0});
    ui.window.addComponent<Mask>();
    ui.window.addComponent<CanvasGroup>().setAlpha(0.5f);
    const VisibleElement* window = ui.entryOf(ui.window);
    const VisibleElement* part = ui.entryOf(ui.part);
    ASSERT_TRUE(window && part);
    EXPECT_EQ(part->figure, &ui.partMesh);
    EXPECT_EQ(part->rect, window->rect);
    EXPECT_EQ(part->mapping.offset, window->mapping.offset);
    EXPECT_EQ(part->alpha, 0.5f);
    ASSERT_TRUE(part->clip);
    EXPECT_EQ(*part->clip, window->screenRect);
    // The part's origin: two units up in the figure, scaled by 50, from the figure's place.
    const Vector3 origin = part->figureToElement.multiplyPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, -300, 1e-3f);
    EXPECT_NEAR(origin.y, -150, 1e-3f);
    EXPECT_NEAR(origin.z, 0, 1e-3f);
}

TEST(InterfaceFigure, NeverCatchesAPress) {
    FigureWindow ui;
    // Where the figure stands, a press lands on the window behind it.
    const VisibleElement* part = ui.entryOf(ui.part);
    ASSERT_TRUE(part);
    const Vector3 place = part->figureToElement.multiplyPoint({0.2f, 0.2f, 0});
    const Vector2 screen = part->mapping.apply(Vector2{place.x, place.y});
    const auto hit = ui.engine.ensureService<EventSystem>().elementAt(screen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &ui.window);
    EXPECT_FALSE(part->catchesPress(screen));
}

TEST(InterfaceFigure, IsLeftOutWhenHidden) {
    struct Case {
        const char* name;
        std::function<void(FigureWindow&)> change;
        std::vector<std::string> order;
    };
    const std::vector<std::string> none{"Canvas", "Window", "Title", "Button"};
    const Case cases[] = {
        {"figure inactive", [](FigureWindow& ui) { ui.figure.setActive(false); }, none},
        {"part inactive",
         [](FigureWindow& ui) { ui.part.setActive(false); },
         {"Canvas", "Window", "Title", "Figure*", "Button"}},
        {"renderers disabled",
         [](FigureWindow& ui) {
             ui.figureMesh.setEnabled(false);
             ui.partMesh.setEnabled(false);
         },
         none},
        {"no meshes",
         [](FigureWindow& ui) {
             ui.figureMesh.setMesh(nullptr);
             ui.partMesh.setMesh(nullptr);
         },
         none},
        {"window's group at alpha 0",
         [](FigureWindow& ui) { ui.window.addComponent<CanvasGroup>().setAlpha(0); },
         {"Canvas"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FigureWindow ui;
        test.change(ui);
        EXPECT_EQ(ui.order(), test.order);
    }
}

TEST(InterfaceFigure, IsNoPartOfTheWorldsFrameWhateverItsLayer) {
    FigureWindow ui;
    SceneObject& ground = ui.engine.createObject("Ground");
    MeshRenderer& groundMesh = ground.addComponent<MeshRenderer>();
    groundMesh.setMesh(triangle());
    // The figure on the world's default layer, as the ground is.
    ui.figure.setLayer(ground.layer());
    ui.part.setLayer(ground.layer());
    std::vector<const MeshRenderer*> drawn;
    for (const RenderItem& item : ui.engine.ensureService<Renderer>().buildFrame().items)
        drawn.push_back(item.renderer);
    EXPECT_EQ(drawn, std::vector<const MeshRenderer*>{&groundMesh});

    struct Case {
        const char* name;
        const Node* node;
        bool figure;
    };
    // A rectangle outside any canvas is no interface.
    SceneObject& loose = ui.engine.createObject("Loose");
    loose.addComponent<UiRect>();
    SceneObject& underLoose = ui.engine.createObject("UnderLoose", &loose.node());
    const Case cases[] = {{"figure root", &ui.figure.node(), true},
                          {"figure part", &ui.part.node(), true},
                          {"world mesh", &ground.node(), false},
                          {"under a rectangle with no canvas", &underLoose.node(), false}};
    for (const Case& test : cases)
        EXPECT_EQ(isInterfaceFigure(*test.node), test.figure) << test.name;
}

}  // namespace
}  // namespace platform
