// The aim arrow: facing the flag, the drag step inside the aim band, the re-arm hand-over.
#include "gameplay/Rotateclub.h"

Rotateclub::AimBand Rotateclub::bandFor(float) {
    return {"else@@@ ", 0.5f, 1.5f};
}
void Rotateclub::start() {}
void Rotateclub::update() {}
void Rotateclub::onPointerDown(const platform::PointerEvent&) {}
void Rotateclub::onDrag(const platform::PointerEvent&) {}
void Rotateclub::onPointerUp(const platform::PointerEvent&) {}
void Rotateclub::aimAtFlag() {}
