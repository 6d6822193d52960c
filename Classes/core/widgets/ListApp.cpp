/*
 * Holds the rows and serves them to the engine's table, which asks for their count, size and
 * content and tells of touches. `setTable` must come before `setPro`, `rewind` and `setEnable`,
 * which use the table. Touches and the first-row selection both leave through `report`, which
 * needs the delegate while the list is enabled.
 */
#include "core/widgets/ListApp.h"

#include <algorithm>

namespace velkandrum {

ListApp::~ListApp() {
    log::debug("REMOVE LIST APP INFO");
}

void ListApp::setTable(const Layout& newLayout) {
    using engine::TableView;
    // Stored first, because `cellSize` answers the table from it.
    layout = newLayout;
    // The base is private, so the conversion has to be made here, inside the class; `create` could
    // not make it.
    TableDataSource& source = *this;
    const auto direction = layout.vertical ? TableView::Direction::Vertical : TableView::Direction::Horizontal;
    table = &addChild(create<TableView>(source, layout.window.size, direction), 200);
    table->setPosition(layout.window.origin);
    table->setDelegate(this);
}

AppObject& ListApp::addRow() {
    return *rows.emplace_back(create<AppObject>());
}

AppObject& ListApp::addRow(int id, std::string_view frame) {
    AppObject& row = addRow();
    row.id = id;
    row.setPro(frame, {0, layout.vertical ? 0 : 20});
    return row;
}

AppObject* ListApp::findRow(int id) const {
    const auto row = std::ranges::find(rows, id, &AppObject::id);
    return row == rows.end() ? nullptr : row->get();
}

void ListApp::removeRow(AppObject& row) {
    // The row leaves its cell while `rows` still shares ownership of it. After the erase, the
    // reference may no longer be valid.
    row.removeFromParent();
    std::erase_if(rows, [&row](const auto& each) { return each.get() == &row; });
}

void ListApp::clear() {
    for (const auto& row : rows) row->removeFromParent();
    rows.clear();
}

void ListApp::setPro(bool selectFirst) {
    table->reloadData();
    if (selectFirst && !rows.empty()) report(*rows.front());
}

void ListApp::setEnable(bool enable) {
    enabled = enable;
    table->setTouchEnabled(enable);
    // This reaches the rows present at the call; a row added later starts with its own button
    // state.
    for (const auto& row : rows) row->setEnable2(enable);
}

void ListApp::cellTouched(std::size_t index) {
    // The cell's index is used directly on `rows`, so the table must be reloaded whenever rows are
    // added or removed.
    if (!layout.noTouchSelect) report(*rows[index]);
}

void ListApp::report(const AppObject& row) {
    if (enabled) delegate->actionDelegate(layout.listId, row.id);
}

}  // namespace velkandrum
