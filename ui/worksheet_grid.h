#pragma once

#include "ui/worksheet_layout.h"
#include "worksheet/sheet_totals.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace panuvo {

class WorksheetBlock;

// The two text fields a row may have: every row's amount, and an extra
// row's name.
enum class Field { amount, name };

// The worksheet grid of the main window, and the one place that writes and
// reads its rows' widgets.
//
// The rows come in blocks of BLOCK_ROWS rows: each block is a widget with a
// grid of its own, and all blocks take the same column widths, so that they
// line up and look like one grid. Painting a field then compares it with the
// widgets of its block, not of the sheet.
//
// Each row's texts are held here and are current the moment they are set
// or typed; every reading goes through them. An amount set as a number (a
// rescale's) has its text made the first time it is read or shown, and
// every amount is kept read as the totals count it. The widgets of the rows in the
// scroll area's view take a new text at once. Rows out of view take theirs
// later, before anyone can meet them: when they scroll into view, when one of
// their fields takes the focus, when a widget is asked for here, and else a
// few blocks at a time in the turns of the event loop from a frame after the
// window's last paint of the change on, done about 40 ms after it at 2,000
// rows. While an assistive technology follows the program,
// every row takes its texts at once, as a screen reader reads them from the
// widgets. Disabled states and marks are set at once, always, so that a
// locked sheet takes no key and no click anywhere. An enabled state reaches
// a field out of view with its texts, except where a Tab can reach the field
// now: the rows next to the focused field, and the first and last rows,
// which a Tab from the controls around the sheet reaches.
class WorksheetGrid : public QObject, private QAccessible::ActivationObserver {
public:
    // Stacks the blocks in `frame`, the widget of `scroll`, top to bottom.
    WorksheetGrid(QScrollArea* scroll, QWidget* frame);
    ~WorksheetGrid() override;

    // Builds the rows, top to bottom: an ingredient row is a label and an
    // amount field holding "0", named for screen readers; an extra row a name
    // field holding `name`, the label "(g) :" and an amount field holding "0".
    void add_ingredient_row(const QString& label, const QString& amount_name);
    void add_extra_row(const QString& name);

    int row_count() const { return int(rows_.size()); }
    int block_count() const { return int(blocks_.size()); }

    // The row's texts as they are now. An ingredient row has no name field:
    // its name text stays empty.
    const QString& text(int row, Field field) const;
    // Every amount text as the totals read it, in row order: read when the
    // text is set or typed, so that a total reads no text.
    const std::vector<AmountReading>& amount_readings() const { return readings_; }
    const QString& label(int row) const;
    const QString& accessible_name(int row, Field field) const;
    void set_text(int row, Field field, const QString& text);
    // Sets the amount text to `amount` in display number form. The text is
    // made when it is first read or shown: a rescale writes 2,000 amounts,
    // and the rows out of view show theirs later anyway.
    void set_amount(int row, double amount);
    void set_label(int row, const QString& text);
    void set_accessible_name(int row, Field field, const QString& name);
    // The labels and the amount fields' names of the ingredient rows, in row
    // order; rows past a shorter list keep theirs.
    void name_ingredient_rows(const QStringList& labels, const QStringList& names);

    bool enabled(int row, Field field) const;
    void set_enabled(int row, Field field, bool enabled);
    // The mark of an amount field: tinted, with `note` as its tooltip and
    // description; an empty note is no mark.
    const QString& note(int row) const;
    void set_note(int row, const QString& note);

    // The widgets, holding their row's texts and laid out: for the focus, the
    // tab order, measuring and checks. The cell of column 0 to 2, or null.
    QLineEdit* field(int row, Field field);
    QLabel* label_widget(int row);
    QWidget* cell(int row, int column);

    // Gives the row of `widget`, when it is one of the rows' fields, its
    // texts and state before the program hands it the focus.
    void prepare_focus(const QWidget* widget);

    // Rows whose widgets do not show their texts yet, and giving them all
    // their texts and layout now.
    int rows_behind() const { return rows_behind_; }
    void catch_up();
    // No row and no block waits for anything.
    bool caught_up() const;

    // The amount texts that writes replace, kept from begin_journal on for
    // an undo step: moved out of the rows, not copied. end_journal hands back
    // every amount as it was then, and tells whether any differs from now.
    // `buffer`, emptied, holds the journal: the one of a step that undo let
    // go, so that no step asks the allocator for a block of every row.
    void begin_journal(std::vector<QString> buffer = {});
    std::vector<QString> end_journal(bool& changed);

    // Gives every block the column widths and every RowLabel its height;
    // does nothing when they are those already set.
    void apply(const WorksheetColumns& columns);

    // Called when an amount or an extra row's name changes, typed or set;
    // and on Return in an amount field.
    std::function<void(int row)> amount_changed;
    std::function<void(int row)> name_changed;
    std::function<void()> amount_entered;

protected:
    // Qt's translations change nothing in the rows: their texts are the
    // program's, and a field builds its context menu when it opens. The
    // toolkit's language-change walk stops above them, which spares 4,000
    // widgets a repaint at 2,000 rows. The view's moves and resizes tell the
    // grid which rows are in view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What of a row its widgets do not show yet.
    enum Part : std::uint8_t {
        LABEL = 1,
        AMOUNT_TEXT = 2,
        NAME_TEXT = 4,
        AMOUNT_NAME = 8,
        NAME_NAME = 16,
        AMOUNT_STATE = 32, // the news of a new enabled state
        NAME_STATE = 64,
    };
    // An ingredient row's label and amount name are in the lists below.
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* amount = nullptr;
        QLineEdit* name = nullptr; // extra rows only
        QString label_text;        // extra rows only
        // Made from pending_amount when text_pending; read through
        // amount_text_of, which makes it.
        mutable QString amount_text;
        mutable bool text_pending = false;
        double pending_amount = 0;
        QString name_text;
        QString amount_name; // extra rows only
        QString name_name;
        QString note;
        bool amount_enabled = true;
        bool name_enabled = true;
        std::uint8_t behind = 0;
    };

    WorksheetBlock* block_of(int row) const { return blocks_[std::size_t(row / BLOCK_ROWS)]; }
    QWidget* new_row_parent();
    QLineEdit* new_field(int row, Field field, const QString& text, const QString& name);
    void place(QWidget* widget, int row, int column, Qt::Alignment alignment);
    void typed(int row, Field field);
    void keep_for_journal(int row);
    QString& amount_text_of(int row) const;
    void changed(int row, Field field);

    // Shows `parts` of the row now if it is in view, or later.
    void show(int row, std::uint8_t parts);
    void bring_up_to_date(int row);
    void before_focus(int row, Field field, Qt::FocusReason reason);
    void write(int row);
    bool lazy() const { return !screen_reader_; }
    bool sets_state_quietly(int row, const QLineEdit* edit) const;
    static void set_state_flags(QLineEdit* edit, bool enabled);
    bool tab_reaches(int row) const;
    bool holds_focus(int row) const;
    void accessibilityActiveChanged(bool active) override;

    // Which blocks and rows the scroll area shows; the blocks out of view
    // sleep, the rows that came into view take their texts.
    void follow_view();
    bool in_view(int row) const { return row >= first_seen_ && row <= last_seen_; }
    QRect row_area(int row) const; // in its block
    void schedule_catch_up();
    void catch_up_some();

    QScrollArea* scroll_;
    QPointer<QWidget> frame_; // gone first, with the window
    QWidget* window_;
    QVBoxLayout* stack_;
    std::vector<WorksheetBlock*> blocks_;
    std::vector<Row> rows_;
    std::vector<AmountReading> readings_; // by row, of amount_text
    QStringList ingredient_labels_;
    QStringList ingredient_names_;
    WorksheetColumns columns_;
    bool screen_reader_ = QAccessible::isActive(); // or another assistive technology
    bool writing_ = false;                         // the grid's own writes, not the typing
    bool following_ = false;                       // inside follow_view
    int first_seen_ = 0;
    int last_seen_ = INT_MAX;
    // Rows that were out of view when they changed, in that order, for the
    // catch-up from behind_done_ on; a row that took its texts meanwhile is
    // passed over.
    std::vector<int> behind_;
    std::size_t behind_done_ = 0;
    int rows_behind_ = 0;
    bool journaling_ = false;
    std::vector<QString> journal_; // by row: the amount before the step's first write
    std::vector<bool> journaled_;
    QTimer* catch_up_timer_;
};

} // namespace panuvo
