#pragma once

/// What the germs, the thorns and the plaster ask of the germs-and-thorns scene beyond what every
/// treatment tool may ask (ToolHost): the patient's two faces, the stars over the brain, and the
/// check whether every group of pests is gone.
class PestHost
{
public:
    virtual ~PestHost() = default;

    /// The bothered face: a germ or a thorn is being pulled.
    virtual void ExpressionStart() = 0;
    /// The normal face again.
    virtual void ExpressionStop() = 0;
    /// A burst of stars over the brain, as every group and the plaster finish.
    virtual void starsBurst() = 0;
    /// Called by a group as it is cleared: when all three groups are gone, the plaster comes.
    virtual void checkCompletionGate() = 0;
};
