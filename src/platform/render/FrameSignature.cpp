/*
 * Folds the state of a render frame into one 64-bit number. The entry function walks the frame in
 * a fixed order (size, views, mesh items, lights, sky and fog, particles, interface) and feeds
 * each value to a running hash, with helpers for the parts that have structure of their own. Each
 * step mixes into the result of the one before, so the order of the calls is part of the result.
 * Objects go in by address together with chosen properties, so the number has meaning only within
 * one run of the program.
 */
#include "platform/render/FrameSignature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/opengl/SurfaceStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// A 64-bit hash of the bytes of plain values.
class Signature {
  public:
    template <typename T>
    void add(const T& value) {
        // The raw bytes of the value are hashed, padding included. A type with padding needs an
        // overload that copies its fields into an array first, or equal values could hash
        // differently.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&value, sizeof(T));
    }
    void add(const std::string& text) {
        // The length goes in first to keep neighbouring strings apart: "ab" then "c" would
        // otherwise supply the same characters as "a" then "bc".
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(const Matrix4& matrix) { bytes(matrix.data(), 16 * sizeof(float)); }
    void add(const Color& color) {
        const float channels[4] = {color.r, color.g, color.b, color.a};
        bytes(channels, sizeof channels);
    }
    void add(const Vector3& point) {
        const float axes[3] = {point.x, point.y, point.z};
        bytes(axes, sizeof axes);
    }
    void add(const Rectangle& area) {
        const float sides[4] = {area.x, area.y, area.width, area.height};
        bytes(sides, sizeof sides);
    }
    void addMaterial(const Material* material) {
        // The address goes in even when null, so gaining or losing a material alters what is
        // hashed. The properties follow because a material can be changed in place while its
        // address stays the same.
        add(static_cast<const void*>(material));
        if (!material) return;
        add(material->shader());
        add(material->color());
        add(static_cast<const void*>(material->texture().get()));
        // The map iterates in name order, so the order in which properties were set has no effect.
        for (const auto& [name, value] : material->floats()) {
            add(name);
            add(value);
        }
        for (const auto& [name, value] : material->colors()) {
            add(name);
            add(value);
        }
    }
    uint64_t value() const { return hash_; }

  private:
    // Eight bytes at a time (a frame holds thousands of particles), the rest one by one.
    void bytes(const void* data, size_t size) {
        const auto* byte = static_cast<const unsigned char*>(data);
        // Three floats make 12 bytes: one 8-byte word, then four single bytes, each mixed as a
        // word of its own.
        for (; size >= 8; size -= 8, byte += 8) {
            uint64_t word;
            // Copying avoids reading a 64-bit word through a pointer that may not be aligned for
            // one.
            std::memcpy(&word, byte, 8);
            mix(word);
        }
        for (; size > 0; --size, ++byte)
            mix(*byte);
    }
    void mix(uint64_t word) {
        // A multiplication carries changes only towards the higher bits; the shift below brings
        // them back down, so that the next step spreads them again.
        hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;
    }
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addMeshRenderer(Signature& signature, const MeshRenderer& renderer) {
    signature.add(static_cast<const void*>(&renderer));
    signature.add(static_cast<const void*>(renderer.mesh().get()));
    signature.add(renderer.castShadows());
    signature.add(renderer.receiveShadows());
    for (const MaterialHandle& material : renderer.materials())
        signature.addMaterial(material.get());
}

// One water material among several is enough; null slots are skipped.
bool showsWater(const MeshRenderer& renderer) {
    for (const MaterialHandle& material : renderer.materials()) {
        if (material && SurfaceStyle::of(*material).water) return true;
    }
    return false;
}

// Positions and velocities are converted by the emitter to world space before hashing, and the
// particle count goes in ahead of the list.
void addParticles(Signature& signature, const ParticleEmitter& emitter) {
    signature.add(static_cast<const void*>(&emitter));
    signature.add(emitter.renderer().enabled);
    signature.add(emitter.object().layer());
    signature.addMaterial(emitter.renderer().material.get());
    signature.add(emitter.particleCount());
    for (const Particle& particle : emitter.particles()) {
        signature.add(emitter.toWorldPoint(particle.position));
        signature.add(emitter.toWorldDirection(particle.velocity));
        signature.add(particle.size);
        signature.add(particle.color);
    }
}

void addElement(Signature& signature, const VisibleElement& element) {
    signature.add(static_cast<const void*>(element.object));
    signature.add(element.screenRect);
    // The flag goes in by itself so that a missing clip is told apart from a present one, whose
    // four sides follow.
    signature.add(element.clip.has_value());
    if (element.clip) signature.add(*element.clip);
    signature.add(element.alpha);
    // An element with a figure is described by its mesh renderer and placing matrix; the return
    // means its mask and graphics are not looked at.
    if (element.figure) {
        addMeshRenderer(signature, *element.figure);
        signature.add(element.figureToElement);
        return;
    }
    if (!element.object) return;
    if (const Mask* mask = element.object->getComponent<Mask>())
        signature.add(mask->showMaskGraphic());
    for (const Graphic* graphic : element.object->getComponents<Graphic>()) {
        signature.add(graphic->enabled());
        signature.add(graphic->color());
        // A graphic that is neither an image nor a text contributes only its enabled state and
        // colour.
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            signature.add(static_cast<const void*>(image->sprite().get()));
            signature.add(image->type());
            signature.add(image->fillAmount());
            signature.add(image->fillMethod());
            signature.add(image->fillOrigin());
            signature.add(image->fillClockwise());
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            signature.add(text->text());
            signature.add(text->fontSize());
            signature.add(text->alignment());
        }
    }
}

}  // namespace

uint64_t frameSignature(const RenderFrame& frame) {
    Signature signature;
    signature.add(frame.width);
    signature.add(frame.height);
    for (const RenderView& view : frame.views) {
        signature.add(static_cast<const void*>(view.camera));
        signature.add(view.worldToCamera);
        signature.add(view.projection);
        signature.add(Rectangle{view.pixelRect.x, view.pixelRect.y, view.pixelRect.width,
                                view.pixelRect.height});
        // A view without a camera still counts through its null address, matrices and rectangle.
        if (!view.camera) continue;
        signature.add(view.camera->clearMode());
        signature.add(view.camera->backgroundColor());
        signature.add(view.camera->cullingMask());
        signature.add(view.camera->node().position());
    }
    signature.add(static_cast<const void*>(frame.mainCamera));
    bool water = false;
    for (const RenderItem& item : frame.items) {
        if (!item.renderer) continue;
        addMeshRenderer(signature, *item.renderer);
        signature.add(item.localToWorld);
        signature.add(item.layer);
        water = water || showsWater(*item.renderer);
    }
    // The clock can go in only after all items have been searched for water. Without water, two
    // frames that differ in time alone get the same number.
    if (water) signature.add(frame.time);
    for (const RenderLight& light : frame.lights) {
        signature.add(static_cast<const void*>(light.light));
        signature.add(light.position);
        signature.add(light.direction);
        if (!light.light) continue;
        signature.add(light.light->type());
        signature.add(light.light->color());
        signature.add(light.light->intensity());
        signature.add(light.light->shadows());
        signature.add(light.light->shadowStrength());
    }
    signature.addMaterial(frame.skybox.get());
    signature.add(frame.ambientLight);
    signature.add(frame.ambientIntensity);
    signature.add(frame.fog.enabled);
    signature.add(frame.fog.mode);
    signature.add(frame.fog.color);
    signature.add(frame.fog.density);
    signature.add(frame.fog.start);
    signature.add(frame.fog.end);
    for (const ParticleEmitter* emitter : frame.emitters) {
        // An emitter with no particles adds nothing, so it counts the same as one absent from the
        // list.
        if (emitter && emitter->particleCount() > 0) addParticles(signature, *emitter);
    }
    for (const VisibleElement& element : frame.interface)
        addElement(signature, element);
    return signature.value();
}

}  // namespace platform
