#include "content/golfers/GolferClubs.h"

#include <cmath>
#include <utility>

#include "content/golfers/GolferPoses.h"
#include "content/golfers/RecentlyMade.h"
#include "content/meshes/GolfMeshes.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::Quaternion;
using platform::Vector3;

namespace {

// A club's shape follows from the look and the skeleton alone (the stance and the reach in the
// figure's own axes), so its mesh is made once for all the figures of a build.
platform::MeshHandle clubMesh(const GolferBuild& build, const ClubShape& shape) {
    static RecentlyMade<std::pair<GolferBuild, ClubKind>, platform::MeshHandle> made;
    return made.get({build, shape.kind}, [&] { return makeClubMesh(shape); });
}

void fitClub(platform::Engine& engine, const GolferFigure& figure, const GolferBuild& build,
             platform::SceneObject& club, ClubShape shape, Vector3 spot) {
    platform::Node& root = figure.root->node();
    platform::Node& holder = *club.node().parent();
    // In the root's axes, so that the figure's own placement does not matter.
    const Vector3 grip = root.inverseTransformPoint(holder.position());
    const Quaternion holderTurn = root.rotation().inverse() * holder.rotation();
    // With the sole flat on the spot and the toe pointing away, the hosel sits half a head's
    // length short of the spot, towards the golfer, and a little above it.
    const Vector3 hosel = spot - Vector3::forward() * (clubHeadLength(shape.kind) * 0.5f) +
                          Vector3::up() * clubHoselHeight(shape.kind);
    const Vector3 reach = hosel - grip;
    shape.shaftLength = reach.length();
    shape.lie = std::atan2(-reach.y, std::hypot(reach.x, reach.z)) * platform::radToDeg;
    club.node().setLocalRotation(holderTurn.inverse() *
                                 Quaternion::fromToRotation(Vector3::down(), reach));

    auto& renderer = club.addComponent<platform::MeshRenderer>();
    renderer.setMesh(clubMesh(build, shape));
    renderer.setMaterial(figure.material);
    auto& head = engine.createObject("Head", &club.node());
    head.node().setLocalPosition(clubHeadCentre(shape));
}

}  // namespace

void fitClubs(platform::Engine& engine, const GolferFigure& figure, const GolferLook& look,
              const GolferSkeleton& skeleton) {
    const GolferBuild build{look, skeleton};
    applyPose(*figure.root, puttAddressPose(skeleton), skeleton);
    fitClub(engine, figure, build, *figure.putter,
            {.kind = ClubKind::Putter, .headColor = look.clubHead, .name = look.name + "Putter"},
            kPutterSpot);
    applyPose(*figure.root, addressPose(skeleton), skeleton);
    fitClub(engine, figure, build, *figure.driver,
            {.kind = ClubKind::Wood, .headColor = look.clubHead, .name = look.name + "Driver"},
            kDriverSpot);
}

}  // namespace content
