// Matrix products, the general inverse and the camera matrices.
#include "platform/core/math/Matrix4.h"

#include <cmath>

namespace platform {
namespace {

// A default Matrix4 is the identity, so its ones have to be cleared where they would corrupt the
// result, such as element (3, 3) in perspective().
Matrix4 zeroMatrix() {
    Matrix4 m;
    m.elements.fill(0.0f);
    return m;
}

// The matrix whose first three columns are the given axes, with no translation.
Matrix4 fromColumns(Vector3 x, Vector3 y, Vector3 z) {
    // Row 3 and column 3 keep their identity values, so the result is affine and leaves w at 1.
    Matrix4 m;
    const Vector3 columns[3] = {x, y, z};
    for (int column = 0; column < 3; ++column) {
        m(0, column) = columns[column].x;
        m(1, column) = columns[column].y;
        m(2, column) = columns[column].z;
    }
    return m;
}

}  // namespace

Matrix4 Matrix4::translation(Vector3 offset) {
    Matrix4 m;
    m(0, 3) = offset.x;
    m(1, 3) = offset.y;
    m(2, 3) = offset.z;
    return m;
}

// Each column is the image of one world axis, which is all a linear map needs to be defined.
Matrix4 Matrix4::rotation(Quaternion rotation) {
    return fromColumns(rotation * Vector3::right(), rotation * Vector3::up(),
                       rotation * Vector3::forward());
}

Matrix4 Matrix4::scale(Vector3 factors) {
    Matrix4 m;
    m(0, 0) = factors.x;
    m(1, 1) = factors.y;
    m(2, 2) = factors.z;
    return m;
}

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling a column by its own factor equals multiplying by the scale matrix on the right, so
    // scale acts before rotation. The position is written afterwards and stays unscaled: with no
    // rotation, scale.x = 2 and position.x = 5 take x = 1 to 7.
    Matrix4 m =
        fromColumns(rotation * Vector3::right() * scale.x, rotation * Vector3::up() * scale.y,
                    rotation * Vector3::forward() * scale.z);
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    return m;
}

Matrix4 Matrix4::perspective(float fovYDegrees, float aspect, float near, float far) {
    // Cotangent of half the field of view. At 90 degrees it is 1, so a point with y equal to z
    // lands on the top edge, y = 1, after the divide.
    const float focal = 1.0f / std::tan(fovYDegrees * degToRad * 0.5f);
    Matrix4 m = zeroMatrix();
    m(0, 0) = focal / aspect;
    m(1, 1) = focal;
    // z_ndc = (m22 * z + m23) / z: -1 at z = near, +1 at z = far.
    m(2, 2) = (far + near) / (far - near);
    // With near 1 and far 3 the two terms are 2 and -3: z = 1 gives (2 - 3) / 1 = -1 and z = 3
    // gives (6 - 3) / 3 = 1.
    m(2, 3) = -2.0f * far * near / (far - near);
    // Copies camera z into w, so the later divide by w shrinks things with distance. It is
    // positive because the camera looks along +z.
    m(3, 2) = 1.0f;
    return m;
}

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float near,
                              float far) {
    // Starting from the identity keeps w at 1, so the divide changes nothing. Each pair of bounds
    // must differ, since their difference is a divisor.
    Matrix4 m;
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = 2.0f / (far - near);
    // Moves the middle of the box to 0. For left 0 and right 800 the scale is 0.0025 and this
    // offset is -1, so 0 maps to -1 and 800 to 1.
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(far + near) / (far - near);
    return m;
}

Matrix4 Matrix4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // When eye and target coincide, lookRotation gives the identity and the view faces +z.
    const Quaternion facing = Quaternion::lookRotation(target - eye, up);
    const Vector3 axes[3] = {facing * Vector3::right(), facing * Vector3::up(),
                             facing * Vector3::forward()};
    // The inverse of a rotation is its transpose: the camera's axes become the rows.
    Matrix4 m;
    for (int row = 0; row < 3; ++row) {
        m(row, 0) = axes[row].x;
        m(row, 1) = axes[row].y;
        m(row, 2) = axes[row].z;
        // Minus the eye's coordinate along this axis, so the eye itself maps to the origin. An eye
        // at (0, 0, -10) facing the origin stores 10 in the z row, placing the world origin 10
        // units ahead.
        m(row, 3) = -Vector3::dot(axes[row], eye);
    }
    return m;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    // Sums go into a separate matrix, so both operands stay intact while they are read, even when
    // other is this same matrix.
    Matrix4 product = zeroMatrix();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += (*this)(row, k) * other(k, column);
            product(row, column) = sum;
        }
    }
    return product;
}

Matrix4 Matrix4::transpose() const {
    Matrix4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row)
            result(row, column) = (*this)(column, row);
    }
    return result;
}

Matrix4 Matrix4::inverse() const {
    // Cofactors from the 2x2 minors of the top two and bottom two rows (Laplace expansion).
    const Matrix4& m = *this;
    // s0 to s5 take rows 0 and 1 over the column pairs 01, 02, 03, 12, 13, 23; c0 to c5 take rows
    // 2 and 3 over the same pairs in the same order.
    const float s0 = m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1);
    const float s1 = m(0, 0) * m(1, 2) - m(1, 0) * m(0, 2);
    const float s2 = m(0, 0) * m(1, 3) - m(1, 0) * m(0, 3);
    const float s3 = m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2);
    const float s4 = m(0, 1) * m(1, 3) - m(1, 1) * m(0, 3);
    const float s5 = m(0, 2) * m(1, 3) - m(1, 2) * m(0, 3);
    const float c5 = m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3);
    const float c4 = m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3);
    const float c3 = m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2);
    const float c2 = m(2, 0) * m(3, 3) - m(3, 0) * m(2, 3);
    const float c1 = m(2, 0) * m(3, 2) - m(3, 0) * m(2, 2);
    const float c0 = m(2, 0) * m(3, 1) - m(3, 0) * m(2, 1);
    // Each product pairs minors with complementary columns, which is why the indices add up to 5.
    const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The limit is absolute, so it depends on scale too: a uniform scale of 1e-11 has determinant
    // 1e-33 and counts as singular.
    if (std::fabs(determinant) < 1e-30f) return zeroMatrix();
    const float f = 1.0f / determinant;

    Matrix4 r;
    // Each r(row, column) is the signed cofactor of m(column, row) over the determinant; the
    // swapped indices are the adjugate's transpose. Columns 0 and 1 use the c minors, columns 2
    // and 3 the s minors. For a translation by 5 along x, s4 is -5 and r(0, 3) comes out as -5.
    r(0, 0) = (m(1, 1) * c5 - m(1, 2) * c4 + m(1, 3) * c3) * f;
    r(0, 1) = (-m(0, 1) * c5 + m(0, 2) * c4 - m(0, 3) * c3) * f;
    r(0, 2) = (m(3, 1) * s5 - m(3, 2) * s4 + m(3, 3) * s3) * f;
    r(0, 3) = (-m(2, 1) * s5 + m(2, 2) * s4 - m(2, 3) * s3) * f;
    r(1, 0) = (-m(1, 0) * c5 + m(1, 2) * c2 - m(1, 3) * c1) * f;
    r(1, 1) = (m(0, 0) * c5 - m(0, 2) * c2 + m(0, 3) * c1) * f;
    r(1, 2) = (-m(3, 0) * s5 + m(3, 2) * s2 - m(3, 3) * s1) * f;
    r(1, 3) = (m(2, 0) * s5 - m(2, 2) * s2 + m(2, 3) * s1) * f;
    r(2, 0) = (m(1, 0) * c4 - m(1, 1) * c2 + m(1, 3) * c0) * f;
    r(2, 1) = (-m(0, 0) * c4 + m(0, 1) * c2 - m(0, 3) * c0) * f;
    r(2, 2) = (m(3, 0) * s4 - m(3, 1) * s2 + m(3, 3) * s0) * f;
    r(2, 3) = (-m(2, 0) * s4 + m(2, 1) * s2 - m(2, 3) * s0) * f;
    r(3, 0) = (-m(1, 0) * c3 + m(1, 1) * c1 - m(1, 2) * c0) * f;
    r(3, 1) = (m(0, 0) * c3 - m(0, 1) * c1 + m(0, 2) * c0) * f;
    r(3, 2) = (-m(3, 0) * s3 + m(3, 1) * s1 - m(3, 2) * s0) * f;
    r(3, 3) = (m(2, 0) * s3 - m(2, 1) * s1 + m(2, 2) * s0) * f;
    return r;
}

Vector3 Matrix4::multiplyPoint(Vector3 p) const {
    const Matrix4& m = *this;
    const Vector3 result{m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                         m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                         m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
    const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    // Affine matrices give w = 1 and pass through unchanged; a perspective matrix gives w = z. At
    // w = 0, a point level with the camera, the undivided coordinates are returned.
    return w != 0.0f ? result / w : result;
}

// Leaves out column 3 and the w row, so there is no divide either. Scale still changes the length,
// so a unit direction may need normalizing again.
Vector3 Matrix4::multiplyVector(Vector3 v) const {
    const Matrix4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

}  // namespace platform
