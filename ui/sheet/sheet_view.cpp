#include "ui/sheet/sheet_view.h"

#include "ui/sheet/sheet_accessible.h"
#include "ui/sheet/sheet_delegate.h"
#include "ui/sheet/sheet_field.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <numeric>

namespace panuvo {

namespace {

void fix_sections(QHeaderView* header) {
    header->hide();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
}

// The height of a row as the window's fields and labels ask for it.
int row_height_of_widgets() {
    const SheetField field;
    const QLabel label(QStringLiteral("(g) :"));
    return std::max(field.sizeHint().height(), label.sizeHint().height());
}

} // namespace

SheetView::SheetView(SheetModel* model, QWidget* parent) : QTableView(parent), sheet_(model) {
    install_sheet_accessible(); // before a screen reader first asks for the view
    setItemDelegate(new SheetDelegate(this));
    // The rows are made at the height the measures will give them: a new
    // default height resizes, and announces, every row's section in turn.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(row_height_of_widgets());
    setModel(model);
    fix_sections(horizontalHeader());
    fix_sections(verticalHeader());
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers); // the view opens its editors itself
    setTabKeyNavigation(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setFocusPolicy(Qt::TabFocus);
    viewport()->setBackgroundRole(QPalette::Window); // the window's, as the labels stand on it
}

void SheetView::set_measures(const WorksheetMeasures& measures) {
    measures_ = measures;
    const WorksheetColumns columns = lay_out_columns(measures);
    for (int column = 0; column < SheetModel::COLUMNS; ++column)
        setColumnWidth(column, columns.widths[std::size_t(column)]);
    verticalHeader()->setDefaultSectionSize(columns.row_height);
}

QSize SheetView::content_size() const {
    const WorksheetColumns columns = lay_out_columns(measures_);
    return {std::accumulate(columns.widths.begin(), columns.widths.end(), 0),
            columns.row_height * sheet_->row_count()};
}

bool SheetView::takes_typing(const QModelIndex& index) const {
    return sheet_->field_at(index) && (index.flags() & Qt::ItemIsEnabled);
}

QModelIndex SheetView::next_field(const QModelIndex& from, bool forward) const {
    const int cells = sheet_->row_count() * SheetModel::COLUMNS;
    const int step = forward ? 1 : -1;
    int cell = from.isValid() ? from.row() * SheetModel::COLUMNS + from.column() + step
                              : (forward ? 0 : cells - 1);
    for (; cell >= 0 && cell < cells; cell += step) {
        const QModelIndex index =
            sheet_->index(cell / SheetModel::COLUMNS, cell % SheetModel::COLUMNS);
        if (takes_typing(index))
            return index;
    }
    return {};
}

void SheetView::open_field(const QModelIndex& index, bool select_all) {
    if (!takes_typing(index))
        return;
    scrollTo(index);
    if (currentIndex() != index) {
        // The field left closes without handing the focus to the view: a
        // screen reader would hear the focus leave the sheet and miss its
        // return to the next field.
        if (QLineEdit* left = editor())
            left->clearFocus();
        setCurrentIndex(index);
    }
    if (!editor())
        edit(index);
    if (QLineEdit* open = editor()) {
        open->setFocus(Qt::OtherFocusReason);
        if (select_all)
            open->selectAll();
    }
}

QLineEdit* SheetView::editor() const {
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

// Tab from before the sheet lands on its first field, Shift+Tab from after
// it on its last; the program's own focus on the field it left.
void SheetView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (closing_)
        return;
    const Qt::FocusReason reason = event->reason();
    QModelIndex to = reason == Qt::TabFocusReason       ? next_field({}, true)
                     : reason == Qt::BacktabFocusReason ? next_field({}, false)
                     : takes_typing(currentIndex())     ? currentIndex()
                                                        : next_field({}, true);
    if (to.isValid())
        open_field(to, true);
    else
        QWidget::focusNextPrevChild(reason != Qt::BacktabFocusReason);
}

bool SheetView::focusNextPrevChild(bool next) {
    if (const QModelIndex to = next_field(currentIndex(), next); to.isValid()) {
        open_field(to, true);
        return true;
    }
    if (QWidget* open = editor())
        closeEditor(open, QAbstractItemDelegate::NoHint);
    return QWidget::focusNextPrevChild(next);
}

// The delegate ends an edit on Tab; the view decides where the focus goes.
void SheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (next || hint == QAbstractItemDelegate::EditPreviousItem) {
        if (const QModelIndex to = next_field(currentIndex(), next); to.isValid()) {
            open_field(to, true); // which closes the field left
            return;
        }
    }
    {
        const QScopedValueRollback closing(closing_, true);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    if (next || hint == QAbstractItemDelegate::EditPreviousItem)
        QWidget::focusNextPrevChild(next);
}

// A field being edited that stops taking typing closes; a sheet with no
// field that takes typing is no Tab stop.
void SheetView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                            const QList<int>& roles) {
    QTableView::dataChanged(top_left, bottom_right, roles);
    setFocusPolicy(sheet_->enabled_fields() > 0 ? Qt::TabFocus : Qt::NoFocus);
    if (QLineEdit* open = editor(); open && !takes_typing(currentIndex()))
        closeEditor(open, QAbstractItemDelegate::NoHint);
}

// Typing goes into a field's line edit; the view itself has no rows to
// find by their first letters.
void SheetView::keyboardSearch(const QString&) {}

// A press on a field opens it and goes on to its line edit, which places
// the cursor; the press's move and release follow it there.
void SheetView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    event->accept();
    if (!takes_typing(index))
        return;
    open_field(index, false);
    mouse_target_ = editor();
    forward_mouse(event);
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    forward_mouse(event);
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    forward_mouse(event);
    mouse_target_ = nullptr;
}

void SheetView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    forward_mouse(event);
}

void SheetView::forward_mouse(QMouseEvent* event) {
    if (!mouse_target_)
        return;
    const QPointF at = mouse_target_->mapFrom(viewport(), event->position());
    QMouseEvent moved(event->type(), at, event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(),
                      event->pointingDevice());
    QApplication::sendEvent(mouse_target_, &moved);
}

} // namespace panuvo
