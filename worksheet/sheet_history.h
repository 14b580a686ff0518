#pragma once

#include "worksheet/sheet_snapshot.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace panuvo {

// The undo and redo history of the worksheet, in snapshots of the whole
// sheet. Undo hands back the sheet as it was before the last recorded step
// and keeps the sheet as it is for redo, so that typing done between the two
// survives a round trip.
class SheetHistory {
public:
    static constexpr std::size_t STEPS = 50; // kept back; older steps are dropped

    explicit SheetHistory(std::size_t steps = STEPS) : steps_(steps) {}

    // Records a step that turned `before` into `after`; a step that changed
    // nothing is no step. A new step ends what could be redone. Tells
    // whether it recorded.
    bool record(SheetSnapshot before, const SheetSnapshot& after);
    // Records a step known to have changed the sheet from `before`.
    void record_change(SheetSnapshot before);

    // The sheet to show instead of `current`, or nothing when there is no
    // step to undo (or redo) that would change it.
    std::optional<SheetSnapshot> undo(SheetSnapshot current);
    std::optional<SheetSnapshot> redo(SheetSnapshot current);

    // The snapshot that the last step pushed out of the history, for its
    // memory to serve again.
    std::optional<SheetSnapshot> take_dropped() { return std::exchange(dropped_, std::nullopt); }

    std::size_t undo_steps() const { return undo_.size(); }
    std::size_t redo_steps() const { return redo_.size(); }

private:
    std::optional<SheetSnapshot> step(std::deque<SheetSnapshot>& from,
                                      std::deque<SheetSnapshot>& to, SheetSnapshot current);
    void push(std::deque<SheetSnapshot>& stack, SheetSnapshot snapshot);

    std::size_t steps_;
    std::deque<SheetSnapshot> undo_; // oldest first
    std::deque<SheetSnapshot> redo_; // the next to redo last
    std::optional<SheetSnapshot> dropped_;
};

} // namespace panuvo
