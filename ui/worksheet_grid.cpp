#include "ui/worksheet_grid.h"

#include "numbers/numbers.h"
#include "ui/field_mark.h"
#include "ui/field_text.h"
#include "ui/layout_helpers.h"
#include "ui/worksheet_block.h"
#include "ui/worksheet_row_widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <numeric>
#include <utility>

namespace panuvo {

namespace {

constexpr int AMOUNT_CHARS = 10;
constexpr int EXTRA_NAME_CHARS = 15;

} // namespace

WorksheetGrid::WorksheetGrid(QScrollArea* scroll, QWidget* frame)
    : scroll_(scroll), frame_(frame), window_(frame->window()), stack_(new QVBoxLayout(frame)),
      catch_up_timer_(new QTimer(frame)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(0);
    frame->installEventFilter(this);
    scroll->viewport()->installEventFilter(this);
    window_->installEventFilter(this);
    // Owned by the frame, it goes with the widgets it writes.
    catch_up_timer_->setSingleShot(false);
    QObject::connect(catch_up_timer_, &QTimer::timeout, frame, [this] { catch_up_some(); });
    QAccessible::installActivationObserver(this);
}

WorksheetGrid::~WorksheetGrid() {
    QAccessible::removeActivationObserver(this);
}

QWidget* WorksheetGrid::new_row_parent() {
    if (row_count() % BLOCK_ROWS == 0) {
        const int index = block_count();
        auto* block = new WorksheetBlock(frame_, [this, index](const QRect& painted) {
            // Rows come into view ahead of their paint; this only makes sure,
            // for the rows the paint reaches.
            const int end = std::min(row_count(), (index + 1) * BLOCK_ROWS);
            for (int row = index * BLOCK_ROWS; row < end; ++row)
                if (rows_[std::size_t(row)].behind != 0 && row_area(row).intersects(painted))
                    write(row);
        });
        for (int column = 0; column < int(columns_.widths.size()); ++column)
            block->grid()->setColumnMinimumWidth(column, columns_.widths[column]);
        block->installEventFilter(this);
        stack_->addWidget(block);
        blocks_.push_back(block);
    }
    return blocks_.back();
}

QLineEdit* WorksheetGrid::new_field(int row, Field field, const QString& text,
                                    const QString& name) {
    auto* edit = new RowField(text, blocks_.back(), [this, row, field](Qt::FocusReason reason) {
        before_focus(row, field, reason);
    });
    set_width_in_chars(edit, field == Field::amount ? AMOUNT_CHARS : EXTRA_NAME_CHARS);
    edit->setAccessibleName(name);
    QObject::connect(edit, &QLineEdit::textChanged, this,
                     [this, row, field] { typed(row, field); });
    if (field == Field::amount)
        QObject::connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (amount_entered)
                amount_entered();
        });
    return edit;
}

void WorksheetGrid::place(QWidget* widget, int row, int column, Qt::Alignment alignment) {
    block_of(row)->grid()->addWidget(widget, row % BLOCK_ROWS, column, alignment);
}

void WorksheetGrid::add_ingredient_row(const QString& label, const QString& amount_name) {
    const int row = row_count();
    QWidget* block = new_row_parent();
    Row& added = rows_.emplace_back();
    readings_.emplace_back();
    ingredient_labels_ << label;
    ingredient_names_ << amount_name;
    added.amount_text = QStringLiteral("0");
    added.label = new RowLabel(label, block);
    added.amount = new_field(row, Field::amount, added.amount_text, amount_name);
    place(added.label, row, 0, {});
    place(added.amount, row, 1, Qt::AlignHCenter);
}

void WorksheetGrid::add_extra_row(const QString& name) {
    const int row = row_count();
    QWidget* block = new_row_parent();
    Row& added = rows_.emplace_back();
    readings_.emplace_back();
    added.label_text = QStringLiteral("(g) :");
    added.amount_text = QStringLiteral("0");
    added.name_text = name;
    added.name = new_field(row, Field::name, name, QString());
    added.label = new QLabel(added.label_text, block);
    added.amount = new_field(row, Field::amount, added.amount_text, QString());
    place(added.name, row, 0, Qt::AlignLeft);
    place(added.label, row, 1, Qt::AlignLeft);
    place(added.amount, row, 2, Qt::AlignHCenter);
}

const QString& WorksheetGrid::text(int row, Field field) const {
    return field == Field::amount ? amount_text_of(row) : rows_[std::size_t(row)].name_text;
}

QString& WorksheetGrid::amount_text_of(int row) const {
    const Row& r = rows_[std::size_t(row)];
    if (r.text_pending) {
        r.amount_text = display_number(r.pending_amount);
        r.text_pending = false;
    }
    return r.amount_text;
}

const QString& WorksheetGrid::label(int row) const {
    return row < ingredient_labels_.size() ? ingredient_labels_[row]
                                           : rows_[std::size_t(row)].label_text;
}

const QString& WorksheetGrid::accessible_name(int row, Field field) const {
    const Row& r = rows_[std::size_t(row)];
    if (field == Field::name)
        return r.name_name;
    return row < ingredient_names_.size() ? ingredient_names_[row] : r.amount_name;
}

void WorksheetGrid::set_text(int row, Field field, const QString& text) {
    Row& r = rows_[std::size_t(row)];
    if (field == Field::name && !r.name)
        return;
    QString& held = field == Field::amount ? amount_text_of(row) : r.name_text;
    if (held == text)
        return;
    if (field == Field::amount) {
        keep_for_journal(row);
        readings_[std::size_t(row)] = read_amount(text);
    }
    held = text;
    show(row, field == Field::amount ? AMOUNT_TEXT : NAME_TEXT);
    changed(row, field);
}

// The reading of the text it will be: display_number's text reads back as
// the number it wrote.
void WorksheetGrid::set_amount(int row, double amount) {
    keep_for_journal(row);
    Row& r = rows_[std::size_t(row)];
    r.pending_amount = amount;
    r.text_pending = true;
    readings_[std::size_t(row)] = reading_of(amount);
    show(row, AMOUNT_TEXT);
    changed(row, Field::amount);
}

void WorksheetGrid::begin_journal(std::vector<QString> buffer) {
    journaling_ = true;
    journal_ = std::move(buffer);
    journal_.clear();
    journaled_.clear();
}

// The text it replaces is the row's own, moved and not copied.
void WorksheetGrid::keep_for_journal(int row) {
    if (!journaling_)
        return;
    if (journaled_.empty()) {
        journal_.resize(rows_.size());
        journaled_.assign(rows_.size(), false);
    }
    if (!journaled_[std::size_t(row)]) {
        journaled_[std::size_t(row)] = true;
        journal_[std::size_t(row)] = std::move(amount_text_of(row));
    }
}

std::vector<QString> WorksheetGrid::end_journal(bool& changed) {
    journaling_ = false;
    changed = false;
    std::vector<QString> before = std::move(journal_);
    before.resize(rows_.size());
    // A text still to be made is made only where it is compared or kept.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (journaled_.empty() || !journaled_[row])
            before[row] = amount_text_of(int(row));
        else if (!changed) // a row written back to its text is no change
            changed = before[row] != amount_text_of(int(row));
    }
    journal_.clear();
    journaled_.clear();
    return before;
}

void WorksheetGrid::changed(int row, Field field) {
    const std::function<void(int)>& tell = field == Field::amount ? amount_changed : name_changed;
    if (tell)
        tell(row);
}

void WorksheetGrid::set_label(int row, const QString& text) {
    Row& r = rows_[std::size_t(row)];
    QString& held = row < ingredient_labels_.size() ? ingredient_labels_[row] : r.label_text;
    if (held == text)
        return;
    held = text;
    show(row, LABEL);
}

void WorksheetGrid::set_accessible_name(int row, Field field, const QString& name) {
    Row& r = rows_[std::size_t(row)];
    if (field == Field::name && !r.name)
        return;
    QString& held = field == Field::name             ? r.name_name
                    : row < ingredient_names_.size() ? ingredient_names_[row]
                                                     : r.amount_name;
    if (held == name)
        return;
    held = name;
    show(row, field == Field::amount ? AMOUNT_NAME : NAME_NAME);
}

// A language's lists are kept as they are given, shared: a switch copies no
// name, and a switch back to a language seen before compares none.
void WorksheetGrid::name_ingredient_rows(const QStringList& labels, const QStringList& names) {
    const qsizetype rows = ingredient_labels_.size();
    const auto fitted = [rows](const QStringList& now, const QStringList& given) {
        if (given.size() == rows)
            return given;
        QStringList merged = now; // a shorter list leaves the rows below it as they are
        for (qsizetype row = 0; row < std::min(rows, given.size()); ++row)
            merged[row] = given[row];
        return merged;
    };
    const bool new_labels = ingredient_labels_ != labels;
    const bool new_names = ingredient_names_ != names;
    if (!new_labels && !new_names)
        return;
    ingredient_labels_ = fitted(ingredient_labels_, labels);
    ingredient_names_ = fitted(ingredient_names_, names);
    const std::uint8_t parts = (new_labels ? LABEL : 0) | (new_names ? AMOUNT_NAME : 0);
    for (int row = 0; row < int(rows); ++row)
        show(row, parts);
}

bool WorksheetGrid::enabled(int row, Field field) const {
    const Row& r = rows_[std::size_t(row)];
    return field == Field::amount ? r.amount_enabled : r.name && r.name_enabled;
}

// The grid alone sets the fields' states, and no parent of a row is ever
// disabled, so the state it keeps is the field's own. Asking each of 2,000
// fields for its state took a third of a reset.
void WorksheetGrid::set_enabled(int row, Field field, bool enabled) {
    Row& r = rows_[std::size_t(row)];
    QLineEdit* edit = field == Field::amount ? r.amount : r.name;
    bool& kept = field == Field::amount ? r.amount_enabled : r.name_enabled;
    if (!edit || kept == enabled)
        return;
    kept = enabled;
    if (!sets_state_quietly(row, edit)) {
        edit->setEnabled(enabled);
        return;
    }
    // Disabled at once, as QWidget::setEnabled disables: the field takes no
    // key, no click and no focus from then on. Enabled when the row is next
    // met, as its texts are, unless a Tab can reach it now. The news of either,
    // which repaints the field and tells screen readers, waits for the row.
    if (!enabled || tab_reaches(row))
        set_state_flags(edit, enabled);
    show(row, field == Field::amount ? AMOUNT_STATE : NAME_STATE);
}

// The flags QWidget::setEnabled sets on a widget whose parent is enabled.
void WorksheetGrid::set_state_flags(QLineEdit* edit, bool enabled) {
    edit->setAttribute(Qt::WA_ForceDisabled, !enabled);
    edit->setAttribute(Qt::WA_Disabled, !enabled);
}

// From the controls around the sheet, a Tab reaches its first row and a
// Shift+Tab its last. A field of the sheet gives the rows next to it their
// state as it takes the focus (before_focus).
bool WorksheetGrid::tab_reaches(int row) const {
    return row == 0 || row == row_count() - 1;
}

// A field of a sleeping block shows nothing and tells no one, unless it has
// the focus, which a disabled field hands on at once.
bool WorksheetGrid::sets_state_quietly(int row, const QLineEdit* edit) const {
    return lazy() && block_of(row)->asleep() && window_->focusWidget() != edit;
}

// The field with the window's focus takes the keys, in view or not.
bool WorksheetGrid::holds_focus(int row) const {
    const QWidget* focus = window_->focusWidget();
    const Row& r = rows_[std::size_t(row)];
    return focus && (focus == r.amount || focus == r.name);
}

const QString& WorksheetGrid::note(int row) const {
    return rows_[std::size_t(row)].note;
}

void WorksheetGrid::set_note(int row, const QString& note) {
    Row& r = rows_[std::size_t(row)];
    // Nearly every row has no mark and gets none, at every change and total.
    if ((r.note.isEmpty() && note.isEmpty()) || r.note == note)
        return;
    if (r.note.isEmpty() != note.isEmpty())
        set_warning_tint(r.amount, !note.isEmpty());
    r.note = note;
    r.amount->setToolTip(note);
    r.amount->setAccessibleDescription(note);
}

QLineEdit* WorksheetGrid::field(int row, Field field) {
    bring_up_to_date(row);
    const Row& r = rows_[std::size_t(row)];
    return field == Field::amount ? r.amount : r.name;
}

QLabel* WorksheetGrid::label_widget(int row) {
    bring_up_to_date(row);
    return rows_[std::size_t(row)].label;
}

QWidget* WorksheetGrid::cell(int row, int column) {
    if (row < 0 || row >= row_count() || column < 0 || column >= 3)
        return nullptr;
    bring_up_to_date(row);
    const Row& r = rows_[std::size_t(row)];
    if (!r.name)
        return std::array<QWidget*, 3>{r.label, r.amount, nullptr}[std::size_t(column)];
    return std::array<QWidget*, 3>{r.name, r.label, r.amount}[std::size_t(column)];
}

void WorksheetGrid::typed(int row, Field field) {
    if (writing_)
        return;
    Row& r = rows_[std::size_t(row)];
    if (field == Field::name) {
        r.name_text = r.name->text();
        r.behind &= ~NAME_TEXT;
    } else {
        keep_for_journal(row);
        r.amount_text = r.amount->text();
        r.text_pending = false;
        readings_[std::size_t(row)] = read_amount(r.amount_text);
        r.behind &= ~AMOUNT_TEXT;
    }
    changed(row, field);
}

void WorksheetGrid::show(int row, std::uint8_t parts) {
    Row& r = rows_[std::size_t(row)];
    // A row behind waits in the catch-up queue already.
    const bool queued = r.behind != 0;
    if (!queued)
        ++rows_behind_;
    r.behind |= parts;
    if (!lazy() || in_view(row) || holds_focus(row)) {
        write(row);
        return;
    }
    if (!queued) {
        behind_.push_back(row);
        schedule_catch_up();
    }
}

void WorksheetGrid::write(int row) {
    Row& r = rows_[std::size_t(row)];
    if (r.behind == 0)
        return;
    const std::uint8_t parts = std::exchange(r.behind, 0);
    --rows_behind_;
    const QScopedValueRollback own_write(writing_, true);
    if ((parts & LABEL) && r.label->text() != label(row))
        r.label->setText(label(row));
    if (parts & AMOUNT_TEXT)
        set_field_text(r.amount, amount_text_of(row));
    if (parts & NAME_TEXT)
        set_field_text(r.name, r.name_text);
    if ((parts & AMOUNT_NAME) && r.amount->accessibleName() != accessible_name(row, Field::amount))
        r.amount->setAccessibleName(accessible_name(row, Field::amount));
    if ((parts & NAME_NAME) && r.name->accessibleName() != r.name_name)
        r.name->setAccessibleName(r.name_name);
    for (auto [part, edit] : {std::pair(AMOUNT_STATE, r.amount), std::pair(NAME_STATE, r.name)})
        if (parts & part) {
            const bool kept = part == AMOUNT_STATE ? r.amount_enabled : r.name_enabled;
            if (edit->isEnabled() != kept)
                set_state_flags(edit, kept);
            QEvent news(QEvent::EnabledChange);
            QCoreApplication::sendEvent(edit, &news);
        }
}

void WorksheetGrid::bring_up_to_date(int row) {
    write(row);
    block_of(row)->lay_out();
}

// The field with the focus holds its final text, and the rows a Tab or a
// Shift+Tab from it reaches hold their state. A field that a Tab hands the
// focus is scrolled into view: the scroll area does so only for a Tab from
// one of its own fields, not for the Shift+Tab from the controls below the
// sheet that reaches its last row. A click has a field in view already, and
// the window's activation leaves the view where the baker scrolled it.
void WorksheetGrid::before_focus(int row, Field field, Qt::FocusReason reason) {
    bring_up_to_date(row);
    if (row > 0)
        write(row - 1);
    if (row + 1 < row_count())
        write(row + 1);
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        const Row& r = rows_[std::size_t(row)];
        scroll_->ensureWidgetVisible(field == Field::amount ? r.amount : r.name);
    }
}

void WorksheetGrid::prepare_focus(const QWidget* widget) {
    for (int row = 0; row < row_count(); ++row) {
        const Row& r = rows_[std::size_t(row)];
        if (widget == r.amount || (r.name && widget == r.name)) {
            bring_up_to_date(row);
            return;
        }
    }
}

void WorksheetGrid::apply(const WorksheetColumns& columns) {
    if (columns == columns_)
        return;
    const bool new_height = columns.row_height != columns_.row_height;
    columns_ = columns;
    if (new_height)
        for (const Row& r : rows_)
            if (!r.name)
                r.label->setFixedHeight(columns.row_height);
    const int width = std::accumulate(columns.widths.begin(), columns.widths.end(), 0);
    for (WorksheetBlock* block : blocks_) {
        for (int column = 0; column < int(columns.widths.size()); ++column)
            block->grid()->setColumnMinimumWidth(column, columns.widths[column]);
        // The blocks in view lay out their rows once, later; the others as
        // they come into view. Only a new row height, at the first measure,
        // asks a block's grid for its height.
        const int height =
            new_height ? block->grid()->totalSizeHint().height() : block->sizeHint().height();
        block->set_size_hint(QSize(width, height));
    }
}

} // namespace panuvo
