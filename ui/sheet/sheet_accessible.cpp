/*
 * Presents the worksheet to assistive technologies as one parent with a child for each non-empty
 * cell of the rows in view. A factory answers Qt's queries for the view and for its line edits;
 * the cells are no QObjects, so the sheet's interface makes them on demand and keeps them. Cells
 * hold a row and a column and read the model at each question, and text set through them goes back
 * into the model. While a field is edited its line edit takes its cell's place among the children
 * and names the sheet as its parent, so that both directions of the tree agree.
 */
#include "ui/sheet/sheet_accessible.h"

#include "ui/accessibility/accessible_line_edit.h"
#include "ui/sheet/sheet_delegate.h"
#include "ui/sheet/sheet_view.h"

#include <QLineEdit>

namespace panuvo {

namespace {

// The view of a line edit that the sheet has open, or null.
SheetView* sheet_of_editor(QObject* object) {
    // An item view's editors are children of its viewport, so the view is two steps up. The
    // comparison at the end turns away a line edit that sits in some other child widget of the
    // view.
    auto* edit = qobject_cast<QLineEdit*>(object);
    QWidget* viewport = edit ? edit->parentWidget() : nullptr;
    auto* view = viewport ? dynamic_cast<SheetView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport ? view : nullptr;
}

// Asked before the program's other factories, installed earlier.
QAccessibleInterface* sheet_factory(const QString& class_name, QObject* object) {
    // Qt asks with the object's own class name first, then with those of its base classes, so
    // subclasses arrive here under these names too. Null passes the question on, which leaves
    // other tables and line edits their usual interfaces.
    if (class_name == QLatin1String("QTableView"))
        if (auto* view = dynamic_cast<SheetView*>(object))
            return new SheetAccessible(view);
    if (class_name == QLatin1String("QLineEdit"))
        if (SheetView* view = sheet_of_editor(object))
            return new SheetEditorAccessible(static_cast<QLineEdit*>(object), view);
    return nullptr;
}

} // namespace

void install_sheet_accessible() {
    QAccessible::installFactory(sheet_factory); // Qt keeps each factory once
}

SheetCellAccessible::SheetCellAccessible(SheetView* view, int row, int column)
    : view_(view), row_(row), column_(column) {}

bool SheetCellAccessible::isValid() const {
    // An interface can outlive its view or its row: the pointer clears itself when the view goes,
    // and the row is compared with the present count. Methods that go through the view do not test
    // it again, so this must hold before they are called.
    return view_ && row_ < view_->sheet()->row_count();
}

QModelIndex SheetCellAccessible::index() const {
    // Built anew at each call, since a plain QModelIndex must not be kept across changes of the
    // model.
    return view_->sheet()->index(row_, column_);
}

bool SheetCellAccessible::is_field() const {
    return view_->sheet()->field_at(index()).has_value();
}

QWindow* SheetCellAccessible::window() const {
    return view_->window()->windowHandle();
}

QAccessibleInterface* SheetCellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

QString SheetCellAccessible::read_only_text() const {
    return is_field() ? index().data().toString() : QString();
}

QString SheetCellAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return index().data(Qt::AccessibleTextRole).toString();
    case QAccessible::Value:
        return read_only_text();
    case QAccessible::Description:
        return index().data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

void SheetCellAccessible::setText(QAccessible::Text t, const QString& text) {
    // The same model call that the delegate makes for typed text. Labels, and kinds of text other
    // than the value, are left alone.
    if (t == QAccessible::Value && is_field())
        view_->sheet()->setData(index(), text);
}

QAccessible::Role SheetCellAccessible::role() const {
    return is_field() ? QAccessible::EditableText : QAccessible::StaticText;
}

QAccessible::State SheetCellAccessible::state() const {
    QAccessible::State state;
    if (!is_field()) {
        state.readOnly = true;
        return state;
    }
    const bool enabled = index().flags() & Qt::ItemIsEnabled;
    state.editable = enabled;
    state.focusable = enabled;
    state.disabled = !enabled;
    const QLineEdit* editor = view_->editor();
    // The keyboard focus is in the view's open line edit, so a cell claims it only while it is the
    // current one.
    state.focused = editor && editor->hasFocus() && view_->currentIndex() == index();
    return state;
}

QRect SheetCellAccessible::rect() const {
    QRect area = view_->visualRect(index());
    // A field is narrowed from its whole cell to the frame that is painted, by the delegate's own
    // calculation, before the move to screen coordinates. The cast needs the view's delegate to be
    // a SheetDelegate.
    if (const std::optional<Field> field = view_->sheet()->field_at(index()))
        area = static_cast<SheetDelegate*>(view_->itemDelegate())->field_rect(area, *field);
    return {view_->viewport()->mapToGlobal(area.topLeft()), area.size()};
}

// A label labels the amount of its row; an extra row's name has no label.
QAccessibleInterface* SheetCellAccessible::partner() const {
    const SheetModel& sheet = *view_->sheet();
    const int label_column = sheet.is_extra(row_) ? 1 : 0;
    const int amount_column = SheetModel::column_of(sheet.is_extra(row_), Field::amount);
    // The cast holds because sheet_factory makes the view's interface; the factory must be
    // installed before the view is first queried.
    const auto* whole = static_cast<SheetAccessible*>(parent());
    if (column_ == label_column)
        return whole->cell(row_, amount_column);
    return column_ == amount_column ? whole->cell(row_, label_column) : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
SheetCellAccessible::relations(QAccessible::Relation match) const {
    // The relation says what the other cell is to this one: an amount gets its row's label as
    // Label, the label gets the amount as Labelled. The request is a bit mask, so one without that
    // bit gets an empty list.
    const QAccessible::Relation kind = is_field() ? QAccessible::Label : QAccessible::Labelled;
    QAccessibleInterface* other = partner();
    if (!other || !(match & kind))
        return {};
    return {{other, kind}};
}

void* SheetCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each base class lies at its own address within the object, so the pointer is converted to
    // the wanted base before it becomes a void pointer; a bare "this" would be misread by the
    // caller.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && is_field())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

int SheetCellAccessible::cursorPosition() const {
    const QLineEdit* editor = view_->editor();
    return editor && view_->currentIndex() == index() ? editor->cursorPosition() : 0;
}

QString SheetCellAccessible::attributes(int offset, int* start, int* end) const {
    // Called for the start and end it sets; its returned string is dropped for the language.
    AccessibleReadOnlyText::attributes(offset, start, end);
    return language_attribute(view_);
}

void SheetCellAccessible::deleteText(int start, int end) {
    replaceText(start, end, QString());
}

void SheetCellAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void SheetCellAccessible::replaceText(int start, int end, const QString& text) {
    // Insertion and deletion end here too, as an empty range or an empty text. The end is
    // exclusive: in "125", replacing 1 to 2 with "30" gives "1305". The whole new text is then
    // set.
    QString now = read_only_text();
    setText(QAccessible::Value, now.replace(start, end - start, text));
}

QStringList SheetCellAccessible::actionNames() const {
    if (!is_field() || !(index().flags() & Qt::ItemIsEnabled))
        return {};
    return {setFocusAction()};
}

void SheetCellAccessible::doAction(const QString& name) {
    if (name == setFocusAction())
        view_->open_field(index(), true);
}

SheetEditorAccessible::SheetEditorAccessible(QLineEdit* editor, SheetView* view)
    : AccessibleLineEdit(editor), view_(view) {}

QAccessibleInterface* SheetEditorAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

SheetAccessible::SheetAccessible(SheetView* view) : QAccessibleWidget(view, QAccessible::Client) {}

SheetAccessible::~SheetAccessible() {
    // Qt's cache owns the registered cells, and with no QObject behind them their end is not
    // noticed there, so they are removed by hand.
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

QList<QModelIndex> SheetAccessible::cells_in_view() const {
    const auto* view = static_cast<SheetView*>(widget());
    const SheetModel& sheet = *view->sheet();
    if (sheet.row_count() == 0)
        return {};
    // rowAt gives -1 where no row lies. With 12 rows in a taller viewport the bottom edge gives
    // -1, and last becomes 11. Child numbers count from the first row in view, so they shift as
    // the sheet scrolls.
    int first = view->rowAt(0);
    int last = view->rowAt(view->viewport()->height() - 1);
    first = first < 0 ? 0 : first;
    last = last < 0 ? sheet.row_count() - 1 : last;
    QList<QModelIndex> cells;
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < SheetModel::COLUMNS; ++column)
            if (const QModelIndex index = sheet.index(row, column);
                !index.data(Qt::DisplayRole).isNull())
                cells << index;
    return cells;
}

int SheetAccessible::childCount() const {
    return int(cells_in_view().size());
}

QAccessibleInterface* SheetAccessible::child(int index) const {
    const QList<QModelIndex> cells = cells_in_view();
    if (index < 0 || index >= cells.size())
        return nullptr;
    return shown(cells[index]);
}

int SheetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<QModelIndex> cells = cells_in_view();
    // Comparing pointers works because a cell's interface is made once and kept. The cell behind
    // an open line edit is not found and gives -1.
    for (int i = 0; i < cells.size(); ++i)
        if (shown(cells[i]) == child)
            return i;
    return -1;
}

QAccessibleInterface* SheetAccessible::childAt(int x, int y) const {
    const auto* view = static_cast<SheetView*>(widget());
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? shown(index) : nullptr;
}

QAccessibleInterface* SheetAccessible::shown(const QModelIndex& index) const {
    const auto* view = static_cast<SheetView*>(widget());
    if (QLineEdit* editor = view->editor(); editor && view->currentIndex() == index)
        return QAccessible::queryAccessibleInterface(editor);
    return cell(index.row(), index.column());
}

QAccessibleInterface* SheetAccessible::cell(int row, int column) const {
    // The column stays below COLUMNS, so no two cells share a key. The hash keeps Qt's ids,
    // through which the interface is looked up again.
    const int key = row * SheetModel::COLUMNS + column;
    if (const auto found = cells_.constFind(key); found != cells_.cend())
        return QAccessible::accessibleInterface(*found);
    auto* made = new SheetCellAccessible(static_cast<SheetView*>(widget()), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

} // namespace panuvo
