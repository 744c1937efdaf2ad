#pragma once

namespace engine
{
class Node;
}
class BrainTopView;
class QelParticle;

/// The burst of stars over the brain as each group of pests and the plaster finish, on the scene
/// layer.
class BrainStars
{
public:
    BrainStars(BrainTopView& view, engine::Node* layer) : m_view(view), m_layer(layer) {}

    void starsBurst();
    /// The stars of the latest burst, or null before the first.
    QelParticle* latest() const { return m_latest; }

private:
    BrainTopView& m_view;
    engine::Node* m_layer;
    QelParticle* m_latest = nullptr;
};
