#pragma once

#include "core/widgets/AppObject.h"
#include "engine/widgets/TableView.h"

namespace velkandrum {

/// The game's scrolling list: a strip of equal cells that show the rows its owner builds.
/// To fill it: `clear`, `addRow` for each row, `setPro`.
class ListApp : public Sprite, private engine::TableDataSource, private engine::TableDelegate {
public:
    struct Layout {
        /// The part of the list that shows, in its parent's coordinates.
        Rect window;
        Size cell;
        bool vertical = false;
        /// The code with which a touched row is reported.
        Code listId = Code::List;
        bool noTouchSelect = true;
    };

    ~ListApp() override;

    void setDelegate(ActionDelegate& receiver) { delegate = &receiver; }
    /// Comes once, before the operations below.
    void setTable(const Layout& newLayout);

    /// Appends a row with no picture.
    AppObject& addRow();
    /// Appends a row on that picture. In a horizontal list it stands 20 up, which leaves room for its button.
    AppObject& addRow(int id, std::string_view frame);
    /// Null when no row has that id.
    AppObject* findRow(int id) const;
    void removeRow(AppObject& row);
    void clear();

    /// Shows the rows as they now are. With `selectFirst`, an enabled list then reports its first row.
    /// The list stays where it was scrolled to, as far as the new rows reach.
    void setPro(bool selectFirst = false);

    /// Scrolls back to the first row, and stops a glide.
    void rewind() { table->setScrollOffset(0); }

    /// Switches the scrolling and every row's button.
    void setEnable(bool enable);

    /// Row i is shown in cell i.
    std::vector<std::shared_ptr<AppObject>> rows;
    engine::TableView* table = nullptr;

private:
    std::size_t cellCount() const override { return rows.size(); }
    Size cellSize() const override { return layout.cell; }
    void fillCell(Node& cell, std::size_t index) override { cell.addChild(rows[index]); }
    void cellTouched(std::size_t index) override;

    void report(const AppObject& row);

    Layout layout;
    bool enabled = true;
    ActionDelegate* delegate = nullptr;
};

}  // namespace velkandrum
