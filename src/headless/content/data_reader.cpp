/*
 * Wraps parsed JSON in readers that check each value as it is asked for and report a fault with
 * its file and position. A reader is a pointer to one node plus shared ownership of the whole
 * document, so a member or item stays usable after the reader it came from is gone. Positions are
 * not stored but searched for from the root when needed. Defaults travel beside a value and are
 * handed down by `operator[]`.
 */
#include "headless/content/data_reader.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "host/engine/content_error.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

// Documents are walked by recursion.
constexpr int kMostLevels = 32;

/// Watches a parse for what the parser itself lets through.
class ParseGuard {
public:
    explicit ParseGuard(std::string_view fileName) : fileName_(fileName) {}

    // Keeps one set of keys for each object that is still open, the innermost last. So {"a": {"a":
    // 1}} passes, as the inner key goes into a second set, while {"a": 1, "a": 2} is refused; the
    // parser alone would accept it and keep one of the values.
    bool operator()(int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > kMostLevels) throw ContentError(Format("%s: nested too deeply", fileName_));
        if (event == Json::parse_event_t::object_start) openObjects_.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects_.pop_back();
        if (event == Json::parse_event_t::key && !openObjects_.back().insert(parsed.get<std::string>()).second) {
            throw ContentError(Format("%s: the key %s is given twice", fileName_, parsed.dump()));
        }
        // False would make the parser drop the value.
        return true;
    }

private:
    // A view, so the name has to outlive the parse.
    std::string_view fileName_;
    std::vector<std::set<std::string>> openObjects_;
};

std::string_view WithoutErrorCode(std::string_view message) {
    const std::size_t end = message.find("] ");
    return end == std::string_view::npos ? message : message.substr(end + 2);
}

/// The way from `node` down to `target`, such as ".bikes[2].fuel".
std::optional<std::string> FindPath(const Json& node, const Json* target) {
    // Compares addresses, not contents, as equal values can stand in several places. The path
    // grows on the way back: "" at the target, then ".fuel", "[2].fuel" and ".bikes[2].fuel".
    if (&node == target) return "";
    if (!node.is_structured()) return std::nullopt;
    for (auto child = node.begin(); child != node.end(); ++child) {
        if (const auto rest = FindPath(*child, target)) {
            return (node.is_object() ? "." + child.key() : Format("[%d]", child - node.begin())) + *rest;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> AsWholeNumber(const Json& value) {
    // A number written as 3.0 is stored as floating point, so it does not count as whole.
    if (!value.is_number_integer()) return std::nullopt;
    // The parser stores non-negative numbers as unsigned. From 9223372036854775808 up they do not
    // fit the signed type and would come out as other numbers.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return std::nullopt;
    return value.get<std::int64_t>();
}

std::string Listed(std::span<const std::string_view> names) {
    std::string list;
    for (const std::string_view name : names) list += Format(list.empty() ? "\"%s\"" : ", \"%s\"", name);
    return list;
}

}  // namespace

struct DataReader::Document {
    Json root;
    std::string fileName;
};

DataReader DataReader::Parse(std::string_view text, std::string fileName) {
    try {
        return {Json::parse(text, ParseGuard(fileName)), fileName};
    } catch (const Json::exception& error) {
        throw ContentError(Format("%s: %s", fileName, WithoutErrorCode(error.what())));
    }
}

// `value_` points into the shared document on the heap, not into the reader, so copying or moving
// a reader leaves it valid. It relies on `document_` being declared, and so initialised, first.
DataReader::DataReader(Json document, std::string fileName)
    : document_(std::make_shared<Document>(Document{std::move(document), std::move(fileName)})),
      value_(&document_->root) {}

DataReader::DataReader(std::shared_ptr<const Document> document, const Json& value)
    : document_(std::move(document)), value_(&value) {}

DataReader DataReader::WithDefaults(Json defaults) const {
    DataReader reader = *this;
    // The defaults take this value's place as their file name, so a fault in one of them still
    // points to where it was needed.
    reader.default_ = std::make_shared<const DataReader>(std::move(defaults), GetPlace());
    return reader;
}

// What the value holds wins, and the default for the same key goes along for deeper lookups. With
// {"a": {"x": 1}} over {"a": {"x": 0, "y": 2}}, ["a"]["x"] gives 1 and ["a"]["y"] gives 2. It
// fails when neither side has the key, and also when the value itself is not an object, whatever
// the defaults hold.
DataReader DataReader::operator[](std::string_view key) const {
    std::optional<DataReader> member = Find(key);
    std::optional<DataReader> fallback = default_ && default_->value_->is_object() ? default_->Find(key) : std::nullopt;
    if (!member && !fallback) Fail(Format("\"%s\" is missing", key));
    if (!member) return *std::move(fallback);
    if (fallback) member->default_ = std::make_shared<const DataReader>(*std::move(fallback));
    return *std::move(member);
}

std::optional<DataReader> DataReader::Find(std::string_view key) const {
    const auto member = Object().find(key);
    if (member == value_->end()) return std::nullopt;
    // Carries no defaults; `operator[]` attaches them itself.
    return DataReader(document_, *member);
}

std::vector<DataReader> DataReader::Items(int leastCount) const {
    if (!value_->is_array()) Fail("expected an array");
    if (std::ssize(*value_) < leastCount) Fail(Format("expected %d or more items", leastCount));
    std::vector<DataReader> items;
    for (const Json& item : *value_) items.push_back(DataReader(document_, item));
    return items;
}

std::vector<DataReader> DataReader::OptionalItems(std::string_view key) const {
    const std::optional<DataReader> member = Find(key);
    return member ? member->Items() : std::vector<DataReader>();
}

std::vector<std::pair<std::string, DataReader>> DataReader::Members() const {
    std::vector<std::pair<std::string, DataReader>> members;
    for (const auto& [key, value] : Object().items()) members.emplace_back(key, DataReader(document_, value));
    return members;
}

std::vector<std::pair<std::string, DataReader>> DataReader::OptionalMembers(std::string_view key) const {
    const std::optional<DataReader> member = Find(key);
    return member ? member->Members() : std::vector<std::pair<std::string, DataReader>>();
}

bool DataReader::OptionalFlag(std::string_view key) const {
    const std::optional<DataReader> member = Find(key);
    // Just an absent key counts as false. One that holds null or a number still fails in `Bool`.
    return member && member->Bool();
}

void DataReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Object().items()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Raised on the member, not on the object, so that the place shows the unknown key.
            DataReader(document_, value).Fail("unknown key; expected one of " + Listed(keys));
        }
    }
}

bool DataReader::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

int DataReader::Int(int least, int most) const {
    // Read in 64 bits first, so that 4294967297 fails the bounds instead of being cut down to 1.
    // After the check the cast loses nothing.
    const std::optional<std::int64_t> number = AsWholeNumber(*value_);
    if (!number || *number < least || *number > most) {
        Fail(Format("expected a whole number from %d to %d", least, most));
    }
    return static_cast<int>(*number);
}

std::int64_t DataReader::Int64() const {
    const std::optional<std::int64_t> number = AsWholeNumber(*value_);
    if (!number) Fail("expected a whole number");
    return *number;
}

float DataReader::Float(float least, float most) const {
    // Compared as a float, or a bound such as 0.1 would refuse itself.
    const bool fits = value_->is_number() && std::abs(value_->get<double>()) <= std::numeric_limits<float>::max();
    // `fits` has to come first: converting a double beyond the float range, such as 1e300, is
    // undefined.
    if (!fits || value_->get<float>() < least || value_->get<float>() > most) {
        Fail(Format("expected a number from %.2f to %.2f", least, most));
    }
    return value_->get<float>();
}

std::string DataReader::String() const {
    if (!value_->is_string()) Fail("expected a text");
    return value_->get<std::string>();
}

std::string DataReader::GetPlace() const {
    const std::string path = FindPath(document_->root, value_).value_or("");
    if (path.empty()) return document_->fileName;
    // A path through an object starts with a dot, which is cut: ".bikes[2].fuel" becomes
    // "bikes[2].fuel". One that starts at an array, such as "[2].fuel", stays as it is.
    return Format("%s: %s", document_->fileName, path.substr(path.starts_with('.') ? 1 : 0));
}

void DataReader::Fail(std::string_view problem) const { throw ContentError(Format("%s: %s", GetPlace(), problem)); }

const Json& DataReader::Object() const {
    if (!value_->is_object()) Fail("expected an object");
    return *value_;
}

int DataReader::IndexIn(std::span<const std::string_view> names) const {
    // The position found becomes the enumerator in `Named`, so the names have to follow the order
    // of the enum.
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) Fail("expected one of " + Listed(names));
    return static_cast<int>(found - names.begin());
}

}  // namespace quartermile
