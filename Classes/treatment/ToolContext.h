#pragma once

#include <functional>

namespace engine
{
class Layer;
class Node;
} // namespace engine
class Celebration;
class InjuryBoard;
class LivePatient;
class MedicalBag;
class QelImage;
class SettingsPanel;

/// What every treatment tool works with: the layers its pictures go on, the settings panel, the
/// bag and the board where the scene has them, and the completion of a treatment. The scene's
/// frame makes one and hands it to each tool; a tool keeps a reference, the frame owns it.
///
/// Calls for a bag or a board do nothing in a scene without one.
class ToolContext
{
public:
    ToolContext(engine::Layer* layer, engine::Node* patientLayer, SettingsPanel* panel, MedicalBag* bag);

    /// The scene layer, which owns every tool picture.
    engine::Layer* toolLayer() const { return m_layer; }
    /// The breathing layer that holds the patient.
    engine::Node* patientLayer() const { return m_patientLayer; }
    SettingsPanel& panel() const { return *m_panel; }
    MedicalBag* bag() const { return m_bag; }
    InjuryBoard* board() const { return m_board; }
    /// The patient with its faces, null in a scene without one or before it is made: tools ask
    /// for it when they use it, so that a tool may be made before the patient.
    LivePatient* livePatient() const { return m_patient; }

    /// The board comes after the tools in the build; the patient when its scene makes it.
    void setBoard(InjuryBoard* board) { m_board = board; }
    void setLivePatient(LivePatient* patient) { m_patient = patient; }
    /// The scene's celebration, and the board entries of its treatments: the tick that completes
    /// them has it celebrate.
    void setCelebration(Celebration* celebration, int firstEntry, int entryCount)
    {
        m_celebration = celebration;
        m_firstEntry = firstEntry;
        m_entryCount = entryCount;
    }
    /// What the scene restarts when a tool goes back into the bag (the check-up: random faces).
    void setToolBackHook(std::function<void()> hook) { m_toolBack = std::move(hook); }

    /// Hides or shows the settings button and the panel (an open panel closes).
    void menuHidden(bool hide) const;
    /// Off while a tool runs its automatic sequence; on again when it is put away.
    void setToolTouches(bool enabled) const;

    /// The board's stick and small board off the window while a tool is out.
    void moveBoardAway() const;
    /// Back at their places at once (a tool let go without completing).
    void placeBoardBack() const;
    /// Back with a bounce.
    void bringBoardBack() const;

    /// The bag's tool picture of slot k (null when the scene has no bag or no such slot).
    QelImage* bagToolPicture(int slot) const;
    /// The slot shows that its tool is out.
    void showSlotEmpty(int slot) const;
    /// The tool's own picture is back in its slot (no animation).
    void showToolInSlot(int slot) const;
    /// A tool goes back into the bag: touches on, the settings button back, its picture back in
    /// its slot with a jelly, and whatever the scene restarts then.
    void putToolBack(int slot) const;

    /// Ticks board entry `boardIndex`; with a board, the small board pulses `particleDelaySeconds`
    /// later.
    void completeTreatment(int boardIndex, float particleDelaySeconds) const;
    /// The scene's last treatment is done (for a scene whose treatments are no board entries).
    void celebrateSceneDone() const;

private:
    engine::Layer* m_layer;
    engine::Node* m_patientLayer;
    SettingsPanel* m_panel;
    MedicalBag* m_bag;
    InjuryBoard* m_board = nullptr;
    LivePatient* m_patient = nullptr;
    Celebration* m_celebration = nullptr;
    int m_firstEntry = 0;
    int m_entryCount = 0;
    std::function<void()> m_toolBack;
};
