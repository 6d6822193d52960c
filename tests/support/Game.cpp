/*
 * Runs the game on fake services and plays it through the engine's input. Time passes only in
 * `wait` and `skip`, which step the engine frame by frame, so an action shows its effect once
 * frames have been played. Lookups walk the shown nodes from back to front and take the last that
 * fits; input then goes to that node's middle, turned from canvas into window points. The state is
 * reached through the root node, so it can be read only between `launch` and `quit`. A setup is
 * written into the live state and saved before the town is opened.
 */
#include "tests/support/Game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <pugixml.hpp>

#include "app/GameControl.h"
#include "core/Canvas.h"
#include "core/FrameNames.h"
#include "core/storage/SaveKind.h"
#include "core/widgets/ListApp.h"
#include "engine/app/Engine.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextBox.h"
#include "tests/support/FreeGround.h"

namespace velkandrum {
namespace {

constexpr int framesPerSecond = 60;

// Turns a lookup's null into an exception that names what was missing, so callers can hand out
// references.
template <class T>
T& required(T* found, std::string_view what) {
    if (!found) throw std::runtime_error(fmt::sprintf("the game has no %s", what));
    return *found;
}

// Searches from the end: nodes are listed back to front, so the last that fits is the frontmost.
// Null when none fits.
template <class T, class Fits>
T* lastOf(const std::vector<T*>& nodes, Fits fits) {
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), fits);
    return found == nodes.rend() ? nullptr : *found;
}

bool contains(const std::vector<std::string>& strings, std::string_view wanted) {
    return std::ranges::find(strings, wanted) != strings.end();
}

// Adds a node before its children, and leaves out a hidden node with all that is below it. The
// parent itself is neither added nor tested.
void collectShown(Node& parent, std::vector<Node*>& found) {
    const auto visit = [&found](const auto& children) {
        for (const auto& child : children) {
            if (!child->isVisible()) continue;
            found.push_back(child.get());
            collectShown(*child, found);
        }
    };
    // A list is walked through its rows instead of its child nodes, so rows scrolled out of sight
    // are found too.
    if (const auto* list = dynamic_cast<ListApp*>(&parent)) {
        visit(list->rows);
    } else {
        visit(parent.children());
    }
}

// Climbs from the node towards the scene. A node counts as within itself.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

}  // namespace

Game::Game(Size window) : outside(VELKANDRUM_ASSETS, isSaveName), window(window) {}

// Defined here because deleting the engine needs its complete type. Members go in reverse order:
// the engine first, then the delegate it was launched with, then the services.
Game::~Game() = default;

// Starting and stopping

void Game::launch() {
    // The old engine has to go before the next line replaces the delegate it was launched with.
    quit();
    app = std::make_unique<AppDelegate>(launchOptions);
    const engine::Services services{outside.assets, outside.folder, outside.clock, outside.random,
                                    outside.audio,  *http,          outside.java,  outside.mainQueue};
    running = std::make_unique<engine::Engine>(services, window);
    running->launch(*app);
}

void Game::start() {
    launch();
    wait(2.2F);
    settle();
}

void Game::chooseVietnamese() {
    tapButton(frames::englishButton);
    tapButton(frames::vietnameseButtonDim);
}

// The game must be running before `apply`, which changes the live player. `resume` then finds it
// running and goes straight to the play button.
void Game::enterTown(const Setup& setup) {
    if (!running) start();
    apply(setup);
    resume(true);
}

void Game::apply(const Setup& setup) {
    character().lv = setup.level.value_or(character().lv);
    character().gold = setup.gold.value_or(character().gold);
    character().money = setup.money.value_or(character().money);
    for (const auto& [id, count] : setup.goods) good(id).count = count;
    for (const auto& [id, count] : setup.items) item(id).count = count;
    for (const Cell& wanted : setup.cells) {
        HouseObjectOpen& kind = required(player().houses.find(wanted.kind), "such building kind");
        auto added = create<HouseObject>();
        added->id = wanted.kind;
        added->lv = wanted.lv;
        // Cells added earlier in this loop are already in the player's tiles, so this search keeps
        // clear of them as well.
        added->tile = wanted.tile ? *wanted.tile : findFreeGround(player(), kind);
        added->isenable = true;
        player().tiles.push_back(std::move(added));
        // The kind's count and the character's total are kept in step with the new cell by hand.
        ++kind.countexist;
        character().thecup += kind.hoa;
    }
    // Runs before the files are written, so its changes are saved too.
    if (setup.prepare) setup.prepare(player());

    SaveFiles files(outside.assets, outside.folder, player());
    files.saveTown();
    files.saveConfig(player());
}

void Game::resume(bool inTown) {
    if (!running) start();
    if (!inTown) return;
    tapButton(frames::playButton);
    // Comes on top of the tap's own 0.45 seconds: 27 frames and then 9 more.
    wait(0.15F);
}

void Game::quit() {
    // Does nothing when no engine is running. The delegate stays until the next launch.
    running.reset();
}

// Nothing more is written: neither the town, nor the files that a process forked from this one has changed since.
void Game::crash() {
    if (running) player().intown = false;
    outside.folder.setFileLister({});
    quit();
    outside.reopenSaves();
}

void Game::restart() {
    // Read before `quit`, after which there is no root to ask.
    const bool inTown = player().intown;
    quit();
    resume(inTown);
}

void Game::crashAndRestart() {
    // Read before `crash`, which clears this flag and ends the engine.
    const bool inTown = player().intown;
    crash();
    resume(inTown);
}

// Time

void Game::wait(float seconds) {
    // Rounds to whole frames: 0.45 seconds is 27 frames, and less than half a frame plays none.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
        // The frame count carries over between calls and restarts, so two waits of half a second
        // move the clock by one second in all. The clock moves before the step, so that frame
        // already sees the new time.
        if (++framesPlayed % framesPerSecond == 0) outside.clock.advance(1);
        running->step(1.0F / framesPerSecond);
    }
}

void Game::skip(int seconds) {
    // The clock jumps by the whole time at once. The 60 frames after it neither move it nor count
    // in `framesPlayed`, so the pace kept by `wait` is not shifted.
    outside.clock.advance(seconds);
    for (int frame = 0; frame < framesPerSecond; ++frame) running->step(1.0F / framesPerSecond);
}

// Input

Vec2 Game::inWindow(Vec2 point) const {
    // Scales each axis on its own: in a window twice as wide as the canvas, x doubles whatever the
    // height does.
    return {point.x * window.width / canvas::size.width, point.y * window.height / canvas::size.height};
}

void Game::tapAt(Vec2 point) {
    running->touchBegan(0, inWindow(point));
    running->touchEnded(0, inWindow(point));
    settle();
}

void Game::tap(Node& node) {
    bringIntoView(node);
    // The place is measured only now, since scrolling may have moved the node.
    tapAt(placeOf(node));
}

void Game::bringIntoView(Node& node) const {
    for (ListApp* list : findAll<ListApp>()) {
        // A list that doesn't hold the node is left as it stands. Of nested lists the outer is
        // scrolled first.
        const auto row = std::ranges::find_if(list->rows, [&](const auto& each) { return isWithin(&node, *each); });
        if (row != list->rows.end()) list->table->scrollToCell(row - list->rows.begin());
    }
}

void Game::tap(HouseObject& cell) {
    scrollTo(cell);
    tapAt(placeOf(cell));
}

void Game::scrollTo(const Node& onTheMap) {
    const Rect clearOfButtons{{220, 140}, {440, 260}};
    // The limit ends the loop for a node that the map cannot bring into the clear area, such as
    // one near its edge.
    for (int drags = 0; drags < 12 && !clearOfButtons.contains(placeOf(onTheMap)); ++drags) {
        const Vec2 way = canvas::center - placeOf(onTheMap);
        // Each drag is cut to a length that keeps the finger on the canvas. A node 600 to the
        // right of the centre asks for -600 and gets -250; the next round measures again.
        drag(canvas::center,
             canvas::center + Vec2{std::clamp(way.x, -250.0F, 250.0F), std::clamp(way.y, -150.0F, 150.0F)});
    }
}

void Game::tapRow(int id) {
    // Rows without a button are passed over, even when one with the same id lies in front.
    const auto fits = [&](const AppObject* each) { return each->id == id && each->button; };
    tap(*required(lastOf(findAll<AppObject>(), fits), fmt::sprintf("row %d with a button", id)).button);
}

// Moves in ten steps with a frame after each, so the engine sees a motion and not a jump: from x 0
// to 100 it passes 10, 20 and so on. Nothing settles afterwards; a caller that needs rest must
// wait.
void Game::drag(Vec2 from, Vec2 to) {
    constexpr int steps = 10;
    running->touchBegan(0, inWindow(from));
    for (int step = 1; step <= steps; ++step) {
        running->touchMoved(0, inWindow(from + (to - from) * static_cast<float>(step) / steps));
        wait(1.0F / framesPerSecond);
    }
    running->touchEnded(0, inWindow(to));
}

Game::TabbedScroll Game::scrollAndChoose(const engine::TableView& list, Vec2 way, Text sameTab, Text anotherTab) {
    const Vec2 middle = placeOf(list);
    // Half the way lies on each side, so the drag is centred on the list.
    drag(middle - way / 2, middle + way / 2);
    wait(3);
    TabbedScroll scroll{.dragged = list.scrollOffset()};
    tapButton(sameTab);
    scroll.afterTheSameTab = list.scrollOffset();
    tapButton(anotherTab);
    scroll.afterAnotherTab = list.scrollOffset();
    return scroll;
}

void Game::pressBack() {
    running->keyReleased(engine::Key::Back);
    settle();
}

void Game::type(Text placeholder, std::string_view typed) {
    const auto fits = [&](const TextBox* box) { return box->placeholder() == text(placeholder); };
    TextBox& box = required(lastOf(findAll<TextBox>(), fits), "such text box");
    tap(box);
    // The length is read once, before the presses shorten the text. The tap above comes first to
    // choose the box that gets the keys.
    for (std::size_t left = box.text().size(); left > 0; --left) running->editKeyPressed(engine::EditKey::Backspace);
    running->textTyped(typed);
    running->editKeyPressed(engine::EditKey::Return);
}

// The screen

std::vector<Node*> Game::shownNodes(Node* parent) const {
    std::vector<Node*> found;
    collectShown(parent ? *parent : running->scene(), found);
    return found;
}

MenuItem& Game::button(Text caption) const {
    // An item fits when some label shown below it reads exactly the caption.
    const auto fits = [&](MenuItem* item) { return shows(caption, item); };
    return required(lastOf(findAll<MenuItem>(), fits), "button captioned " + text(caption));
}

MenuItem& Game::button(std::string_view frame) const {
    const auto fits = [&](const MenuItem* item) { return item->frameName() == frame; };
    return required(lastOf(findAll<MenuItem>(), fits), fmt::sprintf("button that shows %s", frame));
}

AppObject& Game::row(int id) const {
    const auto fits = [&](const AppObject* each) { return each->id == id; };
    return required(lastOf(findAll<AppObject>(), fits), fmt::sprintf("row %d", id));
}

Label& Game::label(std::string_view wanted, Node* parent) const {
    const auto fits = [&](const Label* each) { return each->text() == wanted; };
    return required(lastOf(findAll<Label>(parent), fits), fmt::sprintf("label that reads %s", wanted));
}

std::vector<std::string> Game::texts(Node* parent) const {
    std::vector<std::string> found;
    for (const Label* each : findAll<Label>(parent)) {
        if (!each->text().empty()) found.push_back(each->text());
    }
    return found;
}

std::vector<std::string> Game::pictures(Node* parent) const {
    std::vector<std::string> found;
    for (const Sprite* each : findAll<Sprite>(parent)) {
        if (!each->frameName().empty()) found.emplace_back(each->frameName());
    }
    return found;
}

bool Game::shows(std::string_view wanted, Node* parent) const {
    return contains(texts(parent), wanted);
}

bool Game::showsPicture(std::string_view frame, Node* parent) const {
    return contains(pictures(parent), frame);
}

// Goes from the node to the window and from there to the canvas; `tapAt` makes the way back with
// `inWindow`.
Vec2 Game::placeOf(const Node& node) const {
    return root().getPointScale(node.toWindow(node.contentSize().center()));
}

void Game::screenshot(const std::filesystem::path& file) {
    running->screenshot().savePng(file);
}

// The state

GameControl& Game::root() const {
    // With no engine running this throws without asking the delegate for a root.
    return required(running ? AppDelegate::root() : nullptr, "root");
}

ActionDelegate* Game::town() const {
    return root().childByTag<ActionDelegate>(tagOf(Model::Town));
}

PlayerClass& Game::player() const {
    return root().state();
}

HeroObjectOpen& Game::good(int id) const {
    return required(player().getHeroOpenById(id), "such good");
}

ItemObjectOpen& Game::item(int id) const {
    return required(player().getItemOpenById(id), "such item");
}

HouseObject& Game::cell(int kind, int index) const {
    const auto& tiles = player().tiles;
    // The index drops only at cells of the right kind. With index 1 the first match lowers it to 0
    // and the second is taken.
    const auto found = std::ranges::find_if(tiles, [&](const auto& each) { return each->id == kind && index-- == 0; });
    return required(found == tiles.end() ? nullptr : found->get(), fmt::sprintf("such cell of kind %d", kind));
}

const std::string& Game::text(Text id) const {
    return root().getText(id);
}

std::string Game::savedFile(SaveKind kind) const {
    return outside.saves.read(saveNameOf(kind, 1));
}

std::string Game::saved(SaveKind kind, const char* attribute, std::optional<int> id) const {
    pugi::xml_document document;
    document.load_string(savedFile(kind).c_str());
    const pugi::xml_node table = document.child("at");
    const auto record = id ? table.find_child_by_attribute("id", std::to_string(*id).c_str()) : table.child("a");
    // pugixml passes an absent table, record or attribute on as a null handle, so each of them
    // ends in an empty string.
    return record.attribute(attribute).value();
}

}  // namespace velkandrum

namespace engine {

// Stands in the namespace of `Vec2`, where the test library finds it by argument when it prints a
// failed comparison.
std::ostream& operator<<(std::ostream& stream, Vec2 point) {
    return stream << fmt::sprintf("(%g, %g)", point.x, point.y);
}

std::ostream& operator<<(std::ostream& stream, Color color) {
    return stream << fmt::sprintf("(%d, %d, %d)", color.red, color.green, color.blue);
}

}  // namespace engine
