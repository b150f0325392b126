// Figures share what their build (look and skeleton) makes: every figure of a build carries the
// same body-part meshes, and any change to the look or the skeleton gives a figure meshes of its
// own, coloured and sized after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/golfers/Golfer.h"
#include "content/golfers/GolferFigure.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace {

using content::GolferFigure;
using content::GolferLook;
using content::GolferSkeleton;
using content::Joint;

// Returns the bare pointer as the mesh's identity, so two joints share a mesh exactly when the
// pointers are equal. A joint without a renderer, or a renderer without a mesh, gives null.
const platform::Mesh* meshOf(const GolferFigure& figure, Joint joint) {
    auto* renderer = figure.joint(joint).getComponent<platform::MeshRenderer>();
    return renderer ? renderer->mesh().get() : nullptr;
}

bool hasColour(const platform::Mesh& mesh, const platform::Color& colour) {
    return std::find(mesh.colors.begin(), mesh.colors.end(), colour) != mesh.colors.end();
}

float heightOf(const platform::Mesh& mesh) {
    // The mesh needs at least one vertex: on an empty range both iterators are the end, which must
    // not be dereferenced.
    auto [lowest, highest] = std::minmax_element(
        mesh.vertices.begin(), mesh.vertices.end(),
        [](const platform::Vector3& a, const platform::Vector3& b) { return a.y < b.y; });
    return highest->y - lowest->y;
}

// One row of the test: apply edits the look and the skeleton in place, and check then compares the
// changed mesh with the first build's mesh at the same joint.
struct BuildCase {
    const char* change;
    std::function<void(GolferLook&, GolferSkeleton&)> apply;
    Joint joint;  // a part the change shows on
    std::function<void(const platform::Mesh& changed, const platform::Mesh& first)> check;
};

class GolferBuilds : public ::testing::TestWithParam<BuildCase> {
  protected:
    GolferFigure build(const GolferLook& look, const GolferSkeleton& skeleton,
                       const std::string& name) {
        return content::buildGolferFigure(engine, look, skeleton, name, nullptr);
    }
    platform::Engine engine;
};

TEST_P(GolferBuilds, EqualBuildsShareMeshesAndAChangedOneGetsItsOwn) {
    const BuildCase& row = GetParam();
    const GolferLook& look = content::golferLook(0);
    const GolferSkeleton skeleton = content::golferSkeleton(look);
    const GolferFigure first = build(look, skeleton, "first");
    const GolferFigure again = build(look, skeleton, "again");
    for (int index = 0; index < content::kJointCount; ++index) {
        const auto joint = static_cast<Joint>(index);
        // Without this, two missing meshes would compare equal, null against null, and pass as
        // shared.
        ASSERT_TRUE(meshOf(first, joint));
        EXPECT_EQ(meshOf(again, joint), meshOf(first, joint)) << index;
    }

    // The edits go to copies because the untouched look and skeleton are needed again for the
    // later build. The skeleton is not derived anew from the changed look, so a row alters just
    // what it names.
    GolferLook changedLook = look;
    GolferSkeleton changedSkeleton = skeleton;
    row.apply(changedLook, changedSkeleton);
    const GolferFigure changed = build(changedLook, changedSkeleton, "changed");
    const platform::Mesh* changedMesh = meshOf(changed, row.joint);
    // A null would count as different from the first mesh, and the row's check dereferences this
    // pointer.
    ASSERT_TRUE(changedMesh);
    EXPECT_NE(changedMesh, meshOf(first, row.joint));
    row.check(*changedMesh, *meshOf(first, row.joint));
    // The first build's meshes are still the ones it is given.
    EXPECT_EQ(meshOf(build(look, skeleton, "later"), row.joint), meshOf(first, row.joint));
}

const platform::Color kGreen{0.1f, 0.8f, 0.2f, 1};

INSTANTIATE_TEST_SUITE_P(
    Changes, GolferBuilds,
    ::testing::Values(
        BuildCase{"Shirt", [](GolferLook& look, GolferSkeleton&) { look.shirt = kGreen; },
                  Joint::Chest,
                  [](const platform::Mesh& changed, const platform::Mesh& first) {
                      EXPECT_TRUE(hasColour(changed, kGreen));
                      // Shows that green was not among the first mesh's colours already, or
                      // finding it in the changed one would prove nothing.
                      EXPECT_FALSE(hasColour(first, kGreen));
                  }},
        BuildCase{"Forearm",
                  [](GolferLook&, GolferSkeleton& skeleton) { skeleton.forearm *= 1.5f; },
                  Joint::LowerArmLeft,
                  [](const platform::Mesh& changed, const platform::Mesh& first) {
                      // The bone grows by half, yet the mesh need only be over a fifth taller: a
                      // first height of 0.30 asks for more than 0.36, not 0.45.
                      EXPECT_GT(heightOf(changed), heightOf(first) * 1.2f);
                  }}),
    [](const ::testing::TestParamInfo<BuildCase>& row) { return std::string(row.param.change); });

}  // namespace
