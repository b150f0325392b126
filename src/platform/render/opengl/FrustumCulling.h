// Which parts of an uploaded mesh may show through a transform to clip space (a camera's view, or
// the sun's for its shadow map): a part whose box lies wholly beyond one side of the clip volume
// cannot, and is left out before the driver transforms a single vertex of it. Software renderers
// spend most of a frame's vertex work on the ground of the whole hole, of which a view sees only
// a part.
#pragma once

#include <vector>

#include "platform/core/math/Matrix4.h"
#include "platform/render/opengl/MeshCache.h"

namespace platform {

// A run of indices to draw.
struct IndexRange {
    int first = 0;
    int count = 0;
};

// Whether a box in a mesh's space may show through the transform from that space to clip space.
bool mayShow(const MeshCache::Bounds& box, const Matrix4& toClip);

// The parts of the buffers that may show, as runs of indices: neighbouring parts that both show
// are one run, so that a mesh seen whole is one draw call. Replaces what ranges held.
void visibleRanges(const MeshCache::Buffers& buffers, const Matrix4& toClip,
                   std::vector<IndexRange>& ranges);

// Draws the runs of the buffers' triangles (their vertex array bound by this call).
void drawRanges(const MeshCache::Buffers& buffers, const std::vector<IndexRange>& ranges);

}  // namespace platform
