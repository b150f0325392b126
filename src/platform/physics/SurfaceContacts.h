// Contacts of a body against a triangle mesh or a height field (a "surface"), set right before the
// solver sees them. Bullet finds the contacts triangle by triangle, so a ball lying on one
// triangle also touches the rims (edges and corners) of its neighbours; Bullet's internal-edge
// adjustment then gives such a rim contact its triangle's face normal, which is only true over
// that face. Where the neighbour slopes away (the top of a bank, a crease in the ground), its
// face's plane runs on into the air above the triangle the ball lies on, and a ball pushed along
// the ground meets that plane as a ramp and is thrown upward.
//
// A sphere meets a surface at one point: the point of the surface nearest its centre. Every
// contact of a sphere with the surface takes that point's normal (the face normal inside a face,
// the direction from the rim to the centre above a crest) and its true separation, so it holds
// the ball against the ground under it and nothing else. Other bodies keep Bullet's adjustment,
// with the point on the body moved to its deepest point along the adjusted normal.
#pragma once

class btCollisionObjectWrapper;
class btManifoldPoint;

namespace platform {

// For Bullet's contact-added callback: `body` is the convex side, `surface` the triangle of the
// mesh or height field (its part and index as Bullet numbers them).
void smoothSurfaceContact(btManifoldPoint& point, const btCollisionObjectWrapper* body,
                          const btCollisionObjectWrapper* surface, int surfacePart,
                          int surfaceIndex);

}  // namespace platform
