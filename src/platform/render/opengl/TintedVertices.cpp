/*
 * Keeps one vertex array with its vertex and index buffers for streamed tinted geometry. The
 * constructor records the layout and the index buffer in the vertex array, so upload() only has to
 * bind and refill. uploadIndices() needs that array bound, as upload() leaves it.
 */
#include "platform/render/opengl/TintedVertices.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <cstddef>

#include "platform/render/opengl/TintedTextureShader.h"

namespace platform {

TintedVertexArray::TintedVertexArray() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Three floats, two floats and four bytes make a stride of 24, with offsets 0, 12 and 20.
    constexpr size_t kStride = sizeof(TintedVertex);
    describeAttribute(kPositionAttribute, 3, false, kStride, offsetof(TintedVertex, position));
    describeAttribute(kUvAttribute, 2, false, kStride, offsetof(TintedVertex, uv));
    describeAttribute(kColorAttribute, 4, true, kStride, offsetof(TintedVertex, color));
    // The vertex array remembers this binding, so it must come before the unbind below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

TintedVertexArray::~TintedVertexArray() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void TintedVertexArray::upload(const std::vector<TintedVertex>& vertices) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(TintedVertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

void TintedVertexArray::uploadIndices(const std::vector<uint32_t>& indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace platform
