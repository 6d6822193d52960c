#pragma once

#include "core/Code.h"
#include "core/EngineNames.h"

namespace velkandrum {

class CharObject;
class RuneClass;

/// The strip along the top of the town: level, name, experience, cups, money and gold.
class TopBar : public Node {
public:
    explicit TopBar(const CharObject& character);

    /// Shows that part anew. Nothing else changes the bar.
    void refresh(TopBarPart part);

private:
    Label& addCounter(std::string_view icon, float x, int value);
    void addLevel();
    void showExperience();
    void showName();
    void showNewName();

    const CharObject& character;
    Label* moneyLabel = nullptr;
    Label* goldLabel = nullptr;
    Label* cupLabel = nullptr;
    Label* nameLabel = nullptr;
    Label* levelLabel = nullptr;
    RuneClass* experienceBar = nullptr;
};

}  // namespace velkandrum
