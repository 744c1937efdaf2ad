#pragma once

#include "engine/core/Geometry.h"

namespace engine
{
class Node;
}
class QelImage;

/// The wordless patient picker of the injury selection: the four patients' faces in a row on the
/// ground below the cards. Touching a face makes that patient the one treated in this run
/// (`Character_Selected`, kept until the game ends), rings it, and the patient greets the child
/// with a smile and its own voice. The faces belong to the layer they are added to; the picker
/// keeps plain pointers to them and lives as long as that layer.
class PatientPicker
{
public:
    static constexpr int kPatients = 4;

    /// Adds the faces and the ring to `layer`, the current patient ringed and still.
    explicit PatientPicker(engine::Node* layer);

    /// Picks the face under `point` (the layer's design points): true when one was touched.
    bool touchBegan(engine::Vec2 point);

private:
    void ring(int patient);
    void greet(int patient);

    QelImage* m_faces[kPatients] = {};
    QelImage* m_ring = nullptr;
};
