/*
 * Converts a recorded battle to and from compact text, with commas between numbers and semicolons
 * between events. Each reader accepts what its writer prints, and toDataPost wraps the same event
 * text in JSON beside the stats.
 */
#include "ParserData/DataPlayConfig.h"

#include "Base/StringUtil.h"
#include "engine/core/Log.h"

using engine::format;

namespace {

// Reader and writer both ask this, so they agree on three fields for such an event and five for
// the others.
bool hasOneValue(PlayEvent kind) {
    return kind == PlayEvent::PowerUp || kind == PlayEvent::Item;
}

// The fragment ends in a comma, so another member must follow it; toDataPost puts "list" last.
std::string statsMember(const char* name, int attack, int hp, int defense) {
    return format(R"( "%s" : { "attack" : %d, "blood" : %d, "defense" : %d },)", name, attack, hp, defense);
}

}  // namespace

void DataPlayConfig::itemFromString(std::string_view text) {
    const std::vector<int> fields = StringUtil::splitInts(text, ',');
    // Three slots need six numbers. Any other count leaves the slots as they were.
    if (fields.size() != 2 * slots.size()) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const BattleItem item{fields[2 * i]};
        slots[i] = {isValid(item) ? item : BattleItem::None, fields[2 * i + 1]};
    }
}

std::string DataPlayConfig::item2string() const {
    std::string text;
    for (const ItemSlot& slot : slots) {
        text += format("%s%d,%d", text.empty() ? "" : ",", static_cast<int>(slot.item), slot.count);
    }
    return text;
}

bool DataPlayConfig::listdataFromString(std::string_view text) {
    // Events gather here and replace the old ones only once all have been read.
    // "500,0,10,20,30;200,2,1" is an attack with three values, then 200 ms later a power-up with
    // one.
    std::vector<EatM> read;
    for (const std::string& entry : StringUtil::split(text, ';')) {
        const std::vector<int> fields = StringUtil::splitInts(entry, ',');
        if (fields.size() < 3) return false;
        EatM& event = read.emplace_back(EatM{fields[0], PlayEvent{fields[1]}, fields[2]});
        if (hasOneValue(event.kind)) continue;
        if (fields.size() < 5) return false;
        event.value2 = fields[3];
        event.value3 = fields[4];
    }
    events = std::move(read);
    return true;
}

std::string DataPlayConfig::datatostring() const {
    std::string text;
    for (const EatM& event : events) {
        text += format("%s%d,%d,%d", text.empty() ? "" : ";", event.delay, static_cast<int>(event.kind),
                       event.value1);
        if (!hasOneValue(event.kind)) text += format(",%d,%d", event.value2, event.value3);
    }
    return text;
}

std::string DataPlayConfig::toDataPost() const {
    return "{" + statsMember("boss", bossAttack, bossHp, bossDefense) +
           statsMember("hero", heroAttack, heroHp, heroDefense) + R"("list" :")" + datatostring() + R"("})";
}
