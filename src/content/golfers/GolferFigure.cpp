/*
 * Builds a golfer's body as a tree of objects, one per joint, each with a mesh merged from simple
 * coloured shapes. The meshes come first, from a cache keyed by look and skeleton, and are then
 * hung on the joints as these are created, parents first. Part gathers the shapes of one body
 * part, and buildPart picks them by joint. The club holder goes on last with two empty objects,
 * which fitClubs later gives their meshes.
 */
#include "content/golfers/GolferFigure.h"

#include <memory>

#include "content/golfers/RecentlyMade.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace {

// Collects the primitives of one body part into one mesh.
class Part {
  public:
    explicit Part(const std::string& name) : builder_(name) {}

    Part& add(const platform::MeshHandle& mesh, Vector3 offset, Vector3 scale = Vector3::one(),
              Quaternion rotation = Quaternion::identity()) {
        builder_.append(*mesh, offset, rotation, scale);
        return *this;
    }
    Part& box(Vector3 size, Vector3 offset, Color color) {
        return add(makeBoxMesh({.size = size, .color = color}), offset);
    }
    Part& ball(float radius, Vector3 offset, Color color, Vector3 scale = Vector3::one()) {
        return add(makeSphereMesh({.radius = radius, .subdivisions = 1, .color = color}), offset,
                   scale);
    }
    Part& capsule(float radius, float length, Vector3 offset, Color color) {
        return add(makeCapsuleMesh({.radius = radius, .height = length, .color = color}), offset);
    }
    Part& cylinder(float radius, float height, Vector3 offset, Color color, int segments = 8) {
        return add(makeCylinderMesh(
                       {.radius = radius, .height = height, .segments = segments, .color = color}),
                   offset);
    }

    platform::MeshHandle finish() { return builder_.finish(); }

  private:
    MeshBuilder builder_;
};

// Sizes are multiplied by s, so the hat grows with the head. The band's radius is 0.002 * s more
// than the crown's, which keeps it outside the crown.
void addHeadwear(Part& head, const GolferLook& look, float s) {
    if (look.headwear == Headwear::StrawHat) {
        head.cylinder(0.2f * s, 0.012f * s, {0, 0.19f * s, 0}, look.hat, 12)
            .cylinder(0.1f * s, 0.1f * s, {0, 0.245f * s, 0}, look.hat, 10)
            .cylinder(0.102f * s, 0.025f * s, {0, 0.21f * s, 0}, look.hatBand, 10);
        return;
    }
    // A cap: a flattened dome, a visor pointing forward and dipping a little, a button on top.
    head.ball(0.12f * s, {0, 0.165f * s, -0.005f * s}, look.hat, {1, 0.62f, 1.02f})
        .add(makeBoxMesh({.color = look.hat}), {0, 0.165f * s, 0.13f * s},
             {0.17f * s, 0.014f * s, 0.11f * s}, Quaternion::fromEuler({8, 0, 0}))
        .ball(0.014f * s, {0, 0.24f * s, 0}, look.hatBand);
}

// Built in the head joint's axes, with the face towards +z. At s = 1 the hair ball's front ends at
// z = 0.082, behind the face at 0.11, while its back reaches -0.142, past the skull's -0.11. The
// ears sit at 0.104, almost on the skull's half width of 0.1045, so about half of each shows.
void buildHead(Part& head, const GolferLook& look, float s) {
    head.ball(0.11f * s, {0, 0.11f * s, 0}, look.skin, {0.95f, 1.08f, 1})
        // Hair: a slightly larger ball set back and up covers the crown and the back only.
        .ball(0.112f * s, {0, 0.13f * s, -0.03f * s}, look.hair, {0.97f, 1.05f, 1})
        .box({0.03f * s, 0.04f * s, 0.04f * s}, {0, 0.1f * s, 0.11f * s}, look.skin)
        .box({0.018f * s, 0.018f * s, 0.01f * s}, {-0.036f * s, 0.135f * s, 0.102f * s},
             Color::fromBytes(30, 30, 34))
        .box({0.018f * s, 0.018f * s, 0.01f * s}, {0.036f * s, 0.135f * s, 0.102f * s},
             Color::fromBytes(30, 30, 34))
        .ball(0.025f * s, {-0.104f * s, 0.11f * s, 0}, look.skin)
        .ball(0.025f * s, {0.104f * s, 0.11f * s, 0}, look.skin);
    if (look.beard) {
        head.box({0.15f * s, 0.08f * s, 0.07f * s}, {0, 0.045f * s, 0.065f * s}, look.hair)
            .box({0.08f * s, 0.014f * s, 0.02f * s}, {0, 0.078f * s, 0.105f * s}, look.hair);
    }
    addHeadwear(head, look, s);
}

void buildPart(Part& part, Joint joint, const GolferLook& look, const GolferSkeleton& skeleton) {
    // The trunk's boxes take their height from stature and their width and depth from breadth;
    // limb thickness follows girth. Each shape is placed from its joint's origin, with the limbs
    // hanging along -y.
    const float s = look.stature;
    const float b = look.breadth;
    const float g = look.girth;
    switch (joint) {
        case Joint::Hips:
            part.box({0.3f * b, 0.17f * s, 0.2f * b}, {0, -0.03f * s, 0}, look.trousers)
                .box({0.31f * b, 0.035f * s, 0.21f * b}, {0, 0.05f * s, 0}, look.belt);
            break;
        case Joint::Spine:
            part.box({0.29f * b, 0.24f * s, 0.19f * b}, {0, 0.11f * s, 0}, look.shirt);
            if (look.belly) {
                // At b = 1 the ball's front reaches 0.05 + 0.15 * 0.85 = 0.1775, well past the
                // shirt box's 0.095, while its back at -0.0775 stays inside the box.
                part.ball(0.15f * b, {0, 0.09f * s, 0.05f * b}, look.shirt, {1.05f, 0.9f, 0.85f});
            }
            break;
        case Joint::Chest:
            part.box({0.36f * b, 0.3f * s, 0.22f * b}, {0, 0.15f * s, 0}, look.shirt)
                .cylinder(0.075f * g, 0.04f * s, {0, 0.3f * s, 0}, look.collar);
            break;
        case Joint::Neck:
            part.cylinder(0.05f * g, 0.1f * s, {0, 0.04f * s, 0}, look.skin);
            break;
        case Joint::Head:
            buildHead(part, look, s);
            break;
        case Joint::ShoulderLeft:
        case Joint::ShoulderRight:
            part.ball(0.062f * g, {}, look.shirt);
            break;
        case Joint::UpperArmLeft:
        case Joint::UpperArmRight:
            // The sleeve's radius is 0.01 * g more than the arm's, so it covers the skin where
            // they overlap. The arm capsule is centred on the bone and 0.02 * s longer, 0.01 * s
            // at each end, to overlap its neighbours at the joints; forearm, thigh and shin work
            // the same way.
            part.capsule(0.052f * g, 0.16f * s, {0, -0.05f * s, 0}, look.shirt)
                .capsule(0.042f * g, skeleton.upperArm + 0.02f * s,
                         {0, -skeleton.upperArm * 0.5f, 0}, look.skin);
            break;
        case Joint::LowerArmLeft:
        case Joint::LowerArmRight:
            part.capsule(0.036f * g, skeleton.forearm + 0.02f * s, {0, -skeleton.forearm * 0.5f, 0},
                         look.skin);
            break;
        case Joint::HandLeft:
            // The lead hand wears the glove.
            part.ball(0.045f * g, {0, -0.04f * s, 0}, look.glove, {0.8f, 1.1f, 1});
            break;
        case Joint::HandRight:
            part.ball(0.045f * g, {0, -0.04f * s, 0}, look.skin, {0.8f, 1.1f, 1});
            break;
        case Joint::UpperLegLeft:
        case Joint::UpperLegRight:
            part.capsule(0.07f * g, skeleton.thigh + 0.05f * s, {0, -skeleton.thigh * 0.5f, 0},
                         look.trousers);
            break;
        case Joint::LowerLegLeft:
        case Joint::LowerLegRight:
            part.capsule(0.058f * g, skeleton.shin + 0.03f * s, {0, -skeleton.shin * 0.5f, 0},
                         look.trousers);
            break;
        case Joint::FootLeft:
        case Joint::FootRight:
            // The shoe starts 0.065 * s behind the ankle and ends 0.185 * s in front of it. The
            // sole is a little wider and longer, so its edge shows, and its underside lies (0.062
            // + 0.008) * s = 0.07 * s below the joint.
            part.box({0.1f * b, 0.055f * s, 0.25f * s}, {0, -0.035f * s, 0.06f * s}, look.shoes)
                .box({0.104f * b, 0.016f * s, 0.254f * s}, {0, -0.062f * s, 0.06f * s}, look.soles);
            break;
    }
}

using PartMeshes = std::array<platform::MeshHandle, kJointCount>;

PartMeshes makePartMeshes(const GolferLook& look, const GolferSkeleton& skeleton) {
    PartMeshes meshes;
    for (int index = 0; index < kJointCount; ++index) {
        const auto joint = static_cast<Joint>(index);
        Part part(look.name + jointName(joint));
        buildPart(part, joint, look, skeleton);
        meshes[static_cast<size_t>(index)] = part.finish();
    }
    return meshes;
}

// The body parts' meshes of a look and skeleton, made once for all the figures of that build.
PartMeshes partMeshes(const GolferLook& look, const GolferSkeleton& skeleton) {
    // All that buildPart reads is in this key; a new input left out of it could give a figure the
    // meshes of another build.
    static RecentlyMade<GolferBuild, PartMeshes> made;
    return made.get({look, skeleton}, [&] { return makePartMeshes(look, skeleton); });
}

}  // namespace

GolferFigure buildGolferFigure(platform::Engine& engine, const GolferLook& look,
                               const GolferSkeleton& skeleton, const std::string& name,
                               platform::Node* parent) {
    GolferFigure figure;
    figure.root = &engine.createObject(name, parent);
    // Unlike the meshes, the material is made anew for each figure, and fitClubs puts it on the
    // clubs too, so a change to it affects one whole golfer and no other.
    figure.material = std::make_shared<platform::Material>(look.name + "Figure");
    figure.material->setColor(Color::white());
    const PartMeshes meshes = partMeshes(look, skeleton);
    for (int index = 0; index < kJointCount; ++index) {
        const auto joint = static_cast<Joint>(index);
        // Needs the parent's entry in figure.joints, which is null until that joint has been made,
        // so in the Joint order each parent must come before its children.
        platform::Node* jointParentNode =
            joint == Joint::Hips ? &figure.root->node() : &figure.joint(jointParent(joint)).node();
        auto& object = engine.createObject(jointName(joint), jointParentNode);
        object.node().setLocalPosition(skeleton.restOf(joint));
        figure.joints[static_cast<size_t>(index)] = &object;
        auto& renderer = object.addComponent<platform::MeshRenderer>();
        renderer.setMesh(meshes[static_cast<size_t>(index)]);
        renderer.setMaterial(figure.material);
    }
    // Made after the loop because it hangs on the right hand. fitClubs finds this holder as the
    // parent of the driver and the putter, so both must stay directly under it.
    auto& club = engine.createObject("Club", &figure.joint(Joint::HandRight).node());
    club.node().setLocalPosition(skeleton.gripOnHand);
    figure.driver = &engine.createObject("Driver", &club.node());
    figure.putter = &engine.createObject("Putter", &club.node());
    return figure;
}

}  // namespace content
