#pragma once

#include "engine/render/DamageRegion.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// Finds a large rectangle of fully opaque texels in a picture whose rows come top first, a band
/// at a time (as pictures are sent to the graphics library). A quad showing that part at full
/// opacity hides whatever was drawn under it, so redrawing a damaged area can start there. No GL.
class OpaqueArea
{
public:
    /// Forgets everything; rows of `width` texels follow, the first being row 0.
    void begin(int width);
    /// Rows `firstRow` to `firstRow + rows - 1` of premultiplied RGBA. Rows that do not follow the
    /// last ones given (a band sent again, or out of order) end the search: what is found stays.
    void addRows(const std::uint8_t* rgba, int firstRow, int rows);
    /// The largest opaque rectangle met so far (x from the left, rows from the top); empty if none.
    const PixelRect& getBox() const { return m_box; }

private:
    void considerRow(int row);

    int m_width = 0;
    int m_nextRow = 0;
    bool m_following = false;
    std::vector<int> m_heights; // opaque texels in a row up to the current one, per column
    std::vector<int> m_stack;
    PixelRect m_box;
};

} // namespace engine
