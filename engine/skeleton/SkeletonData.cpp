/*
 * Turns a puppet's JSON text and its already parsed atlas into a SkeletonData, or into the reason
 * for refusing it. `parse` hands the document to a Reader made for that one file, which fills
 * `data_` section by section and moves it out at the end. Names become indices as they are read,
 * so whatever a name refers to has to be read before it: the atlas, then bones, slots and
 * animations. Faults go through `check` into one string, and only the end of `read` decides by it.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Json = rapidjson::Value;
using Channel = SkeletonData::Channel;

// The member has to be called `name`, because `indexOf` searches this table in the same way as the
// bones, slots and cuts. `numbers` is 0 for a picture, whose key holds a name instead.
struct NamedChannel {
    std::string_view name;
    Channel channel;
    std::size_t numbers;
    bool drivesSlot;
};
// The order is free, since `readTrack` takes the channel from the entry it found. The table must
// not be empty, because a failed search yields index 0.
constexpr std::array<NamedChannel, 5> kChannels = {{{"move", Channel::Move, 2, false},
                                                    {"rotate", Channel::Rotate, 1, false},
                                                    {"scale", Channel::Scale, 2, false},
                                                    {"colour", Channel::Colour, 4, true},
                                                    {"picture", Channel::Picture, 0, true}}};

float hold(float /*t*/) {
    return 0;
}
// Runs from 0 to 1 with no slope at either end; 0.25 gives 0.0625 * 2.5 = 0.15625.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

struct NamedEase {
    std::string_view name;
    Ease ease;
};
constexpr std::array<NamedEase, 5> kEases = {{{"linear", ease::linear},
                                              {"in", ease::quadIn},
                                              {"out", ease::quadOut},
                                              {"smooth", smooth},
                                              {"hold", hold}}};

/// Reads on past a fault with harmless values and remembers the first; the result is then thrown away.
class Reader {
public:
    explicit Reader(Atlas atlas) { data_.atlas = std::move(atlas); }

    // Works once for each Reader, as success moves `data_` away. `error` is written only on
    // failure.
    std::optional<SkeletonData> read(const Json& root, std::string& error) {
        if (const Json* blend = find(root, "blend")) data_.blend = number(*blend);
        for (const Json& bone : list(need(root, "bones"))) readBone(bone);
        for (const Json& slot : list(need(root, "slots"))) readSlot(slot);
        for (const Json& animation : list(need(root, "animations"))) readAnimation(animation);
        if (fault_.empty()) return std::move(data_);
        error = fault_;
        return std::nullopt;
    }

private:
    void readBone(const Json& json) {
        SkeletonData::Bone bone{text(need(json, "name"))};
        // The bone is not in the list yet, so its parent can only be an earlier one. Parents thus
        // have lower indices than their children, and no bone can be its own ancestor.
        if (const Json* parent = find(json, "parent")) bone.parent = indexOf(data_.bones, *parent);
        if (const Json* at = find(json, "at")) {
            const SkeletonData::Value place = numbers(*at, 2);
            bone.at = {place[0], place[1]};
        }
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        const Json* picture = find(json, "picture");
        const Json* additive = find(json, "additive");
        // A picture that is absent or named "" leaves the slot with `kNone`. Only a literal true
        // makes it additive; another value counts as false and is no fault.
        data_.slots.push_back({text(need(json, "name")), indexOf(data_.bones, need(json, "bone")),
                               picture ? cut(*picture) : SkeletonData::kNone,
                               additive && additive->IsTrue()});
    }

    void readAnimation(const Json& json) {
        // A loop far shorter than a frame would come round without end.
        constexpr float kShortest = 0.001F;
        SkeletonData::Animation animation{text(need(json, "name")), number(need(json, "length"))};
        check(animation.length >= kShortest, "an animation has no length");
        for (const Json& track : optionalList(json, "tracks"))
            animation.tracks.push_back(readTrack(track, animation.length));
        for (const Json& event : optionalList(json, "events")) {
            const float time = number(need(event, "time"));
            // Events may share a time but not go back: 0.2, 0.2, 0.5 passes in an animation of
            // length 0.5, while 0.2, 0.1 does not. Starting from 0 also refuses a negative time.
            const float earliest = animation.events.empty() ? 0 : animation.events.back().time;
            check(time >= earliest && time <= animation.length, "an event is out of order");
            animation.events.push_back({time, text(need(event, "name"))});
        }
        data_.animations.push_back(std::move(animation));
    }

    SkeletonData::Track readTrack(const Json& json, float length) {
        // An unknown channel reads as the first entry, so the reference is valid and reading can
        // go on.
        const NamedChannel& channel = kChannels[indexOf(kChannels, need(json, "channel"))];
        SkeletonData::Track track{channel.channel, channel.drivesSlot
                                                       ? indexOf(data_.slots, need(json, "slot"))
                                                       : indexOf(data_.bones, need(json, "bone"))};
        for (const Json& entry : list(need(json, "keys"))) {
            const SkeletonData::Key key = readKey(list(entry), channel);
            // Unlike events, keys must rise strictly, so no two neighbours are zero seconds apart:
            // 0, 0.5, 0.5 is refused. The first may come later than 0.
            const bool rises = track.keys.empty() ? key.time >= 0 : key.time > track.keys.back().time;
            check(rises && key.time <= length, "a key is out of order");
            track.keys.push_back(key);
        }
        check(!track.keys.empty(), "a track has no keys");
        return track;
    }

    SkeletonData::Key readKey(std::span<const Json> fields, const NamedChannel& channel) {
        // Returning here keeps the two accesses below within the span.
        if (!check(fields.size() >= 2, "a key needs a time and a value")) return {};
        const float time = number(fields[0]);
        // The index of the cut travels as a float, with `kNone` as -1. Nothing lies between two
        // pictures, so the ease is `hold` whatever a third field says.
        if (channel.channel == Channel::Picture) return {time, {static_cast<float>(cut(fields[1]))}, hold};
        return {time, numbers(fields[1], channel.numbers),
                fields.size() > 2 ? kEases[indexOf(kEases, fields[2])].ease : ease::linear};
    }

    int cut(const Json& name) {
        // A value that is not a string also comes back empty, but `text` has noted the fault by
        // then.
        return text(name).empty() ? SkeletonData::kNone : indexOf(data_.atlas.cuts, name);
    }

    // The first of several items with the same name wins. The 0 after a failure keeps lookups in
    // the constant tables in range; for the lists in `data_`, which may be empty, it is only
    // stored and never used here.
    int indexOf(const auto& items, const Json& json) {
        const std::string name = text(json);
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
        return check(found != items.end(), "nothing is called " + name)
                   ? static_cast<int>(found - items.begin())
                   : 0;
    }

    // Null for a missing key and also for a value that is not an object, on which RapidJSON's
    // `FindMember` must not be called.
    static const Json* find(const Json& object, const char* key) {
        if (!object.IsObject()) return nullptr;
        const auto member = object.FindMember(key);
        return member != object.MemberEnd() ? &member->value : nullptr;
    }

    // `null_` is a member so that the returned reference outlives the call. Whoever reads it then
    // finds the wrong type, but the missing key was noted first and remains the reported fault.
    const Json& need(const Json& object, const char* key) {
        const Json* value = find(object, key);
        if (!value) check(false, std::string("missing ") + key);
        return value ? *value : null_;
    }

    // An empty list is no fault. The type is tested first, since `Empty`, `Begin` and `Size`
    // require an array.
    std::span<const Json> list(const Json& json) {
        if (!check(json.IsArray(), "expected a list") || json.Empty()) return {};
        return {json.Begin(), json.Size()};
    }

    std::span<const Json> optionalList(const Json& object, const char* key) {
        const Json* value = find(object, key);
        return value ? list(*value) : std::span<const Json>();
    }

    std::string text(const Json& json) {
        return check(json.IsString(), "expected a name") ? json.GetString() : "";
    }

    float number(const Json& json) {
        constexpr double kLargest = 1e6;
        // `GetDouble` requires a number, so the order of the two tests matters. The limit holds
        // for both signs and includes 1e6 itself.
        return check(json.IsNumber() && std::abs(json.GetDouble()) <= kLargest, "expected a number")
                   ? json.GetFloat()
                   : 0;
    }

    SkeletonData::Value numbers(const Json& json, std::size_t count) {
        // A single number stands bare, as 90 and not [90]. Longer values are lists: [3, -2] for a
        // move becomes 3, -2, 0, 0.
        if (count == 1) return {number(json)};
        SkeletonData::Value value{};
        const auto entries = list(json);
        if (check(entries.size() == count, "a value has the wrong count of numbers")) {
            std::ranges::transform(entries, value.begin(),
                                   [this](const Json& entry) { return number(entry); });
        }
        return value;
    }

    // Keeps the first fault, because later ones may merely follow from it. An empty `fault_` means
    // success, so a fault's text must never be empty.
    bool check(bool holds, std::string_view fault) {
        if (!holds && fault_.empty()) fault_ = fault;
        return holds;
    }

    SkeletonData data_;
    std::string fault_;
    const Json null_{};
};

}  // namespace

// The pointer leads into `animations` and lasts only while that vector is neither changed nor
// destroyed. Among equal names the first is found.
const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found != animations.end() ? &*found : nullptr;
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, Atlas atlas, std::string& error) {
    rapidjson::Document document;
    // The iterative parser needs no recursion, so deep nesting does not use up the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError()) {
        error = "not JSON";
        return std::nullopt;
    }
    // The Reader copies each string it keeps, so the result does not depend on `document`, which
    // dies here.
    return Reader(std::move(atlas)).read(document, error);
}

}  // namespace engine
