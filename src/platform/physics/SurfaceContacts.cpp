#include "platform/physics/SurfaceContacts.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/TerrainShape.h"

namespace platform {

namespace {

// The point of triangle (a, b, c) nearest p, and whether it lies inside the face rather than on
// its rim (after Ericson, Real-Time Collision Detection, 5.1.5).
btVector3 nearestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c, bool& inside) {
    inside = false;
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    inside = true;
    const btScalar denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// The point nearest `from` of the triangles a surface hands over (in the surface's own axes).
class NearestSurfacePoint : public btTriangleCallback {
  public:
    explicit NearestSurfacePoint(const btVector3& from) : from_(from) {}

    void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
        bool inside = false;
        const btVector3 point =
            nearestOnTriangle(from_, triangle[0], triangle[1], triangle[2], inside);
        const btScalar distance = (from_ - point).length2();
        if (found && distance >= nearestDistance_) return;
        const btVector3 face = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        if (face.length2() <= SIMD_EPSILON) return;
        found = true;
        nearestDistance_ = distance;
        nearest = point;
        faceNormal = face.normalized();
        onFace = inside;
    }

    bool found = false;
    btVector3 nearest{0, 0, 0};
    btVector3 faceNormal{0, 1, 0};
    bool onFace = false;

  private:
    btVector3 from_;
    btScalar nearestDistance_ = 0;
};

// The point on the body moves to its deepest point along the contact's normal, and the
// separation is measured from the surface point along that normal.
void placeContact(btManifoldPoint& point, const btCollisionObjectWrapper* body,
                  const btCollisionObjectWrapper* surface, const btVector3& onSurface) {
    const auto& shape = *static_cast<const btConvexShape*>(body->getCollisionShape());
    const btTransform& pose = body->getWorldTransform();
    const btVector3 normal = point.m_normalWorldOnB;  // from the surface towards the body
    const btVector3 deepest =
        pose * shape.localGetSupportingVertex(pose.getBasis().transpose() * -normal);
    const btScalar separation = (deepest - onSurface).dot(normal);
    point.m_positionWorldOnA = deepest;
    point.m_positionWorldOnB = deepest - normal * separation;
    point.m_distance1 = separation;
    point.m_localPointA =
        body->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB =
        surface->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

// A sphere's contact takes the normal at the surface's point nearest its centre; false when the
// surface hands over no triangle near it.
bool contactAtNearestPoint(btManifoldPoint& point, const btCollisionObjectWrapper* body,
                           const btCollisionObjectWrapper* surface) {
    const btCollisionShape* whole = surface->getCollisionObject()->getCollisionShape();
    if (!whole->isConcave()) return false;
    const auto& sphere = *static_cast<const btSphereShape*>(body->getCollisionShape());
    const btTransform& surfacePose = surface->getCollisionObject()->getWorldTransform();
    const btVector3 centre = surfacePose.invXform(body->getWorldTransform().getOrigin());
    // The sphere's reach, in the surface's axes (which a height field may scale, but not rotate).
    const btScalar reach = sphere.getRadius() + sphere.getMargin() + 0.05f;
    NearestSurfacePoint nearest(centre);
    static_cast<const btConcaveShape*>(whole)->processAllTriangles(
        &nearest, centre - btVector3(reach, reach, reach), centre + btVector3(reach, reach, reach));
    if (!nearest.found) return false;

    const btVector3 towardCentre = centre - nearest.nearest;
    btVector3 normal = nearest.faceNormal;
    // The face's side that the contact found the body on.
    const btVector3 foundNormal = surfacePose.getBasis().transpose() * point.m_normalWorldOnB;
    if (normal.dot(foundNormal) < 0) normal = -normal;
    // Over a crest the nearest point is on a rim, and the way to the centre is the normal there.
    if (!nearest.onFace && towardCentre.length2() > SIMD_EPSILON && towardCentre.dot(normal) > 0)
        normal = towardCentre.normalized();
    point.m_normalWorldOnB = (surfacePose.getBasis() * normal).normalized();
    placeContact(point, body, surface, surfacePose * nearest.nearest);
    return true;
}

}  // namespace

void smoothSurfaceContact(btManifoldPoint& point, const btCollisionObjectWrapper* body,
                          const btCollisionObjectWrapper* surface, int surfacePart,
                          int surfaceIndex) {
    if (body->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        contactAtNearestPoint(point, body, surface))
        return;
    const btVector3 normalBefore = point.m_normalWorldOnB;
    const btVector3 onSurface = point.m_positionWorldOnB;
    const auto* terrain =
        dynamic_cast<const TerrainShape*>(surface->getCollisionObject()->getCollisionShape());
    if (terrain && surface->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        terrain->prepareEdgeInfo(*static_cast<const btTriangleShape*>(surface->getCollisionShape()),
                                 surfacePart, surfaceIndex);
    }
    btAdjustInternalEdgeContacts(point, surface, body, surfacePart, surfaceIndex);
    if (point.m_normalWorldOnB == normalBefore || !body->getCollisionShape()->isConvex()) return;
    placeContact(point, body, surface, onSurface);
}

}  // namespace platform
