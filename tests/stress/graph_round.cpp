/*
 * Plays the example scripts on content in which a single file was changed, and reports what each
 * change leads to. StateGraphVariants lists the keys of the states files and makes a changed text
 * for each removal or swap; SweepVariants draws a sample if there are more than wanted, and hands
 * them to a GraphSweep. Its worker threads take variants from a shared counter, each working on
 * its own copy of the content. Every play is a separate run of the console, judged by its exit
 * status and its error output.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "host/engine/format.h"
#include "stress/dice.h"
#include "stress/recorded_game.h"
#include "stress/rounds.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

constexpr int kWorkers = 4;
constexpr std::string_view kOptionsMark = "# options:";
// An example may well fail on a changed graph, so this status is no fault. A refusal is accepted
// only when the game starts, not once it plays.
constexpr int kScriptFailed = 1;
constexpr int kRefused = 2;

/// Each value that a key has anywhere in the graph, in the order first met; so that a value can be swapped for another
/// that the same key takes elsewhere.
using ValuesByKey = std::map<std::string, std::vector<OrderedJson>>;

void Note(ValuesByKey& values, const std::string& key, const OrderedJson& value) {
    // Equal values are kept once, in the order met. OtherValue depends on both: a repeated value
    // could be offered as its own replacement.
    std::vector<OrderedJson>& known = values[key];
    if (std::ranges::find(known, value) == known.end()) known.push_back(value);
}

/// The one after `value` among those of its key, round the list; none when the key has no other.
std::optional<OrderedJson> OtherValue(const ValuesByKey& values, const std::string& key, const OrderedJson& value) {
    // The value must have been noted under this key before: at() throws for an unknown key, and an
    // unknown value would send the step below past the end of the list.
    const std::vector<OrderedJson>& known = values.at(key);
    if (known.size() < 2) return std::nullopt;
    const auto at = std::ranges::find(known, value);
    // With the values a, b and c, a gives b, b gives c, and c gives a again.
    return at + 1 == known.end() ? known.front() : *(at + 1);
}

// Ordered JSON keeps the keys as the file has them, so a variant's text does not shuffle them.
struct StatesFile {
    std::string path;
    OrderedJson json;
};

/// A key of a state, of its buttons or of a move.
struct Key {
    // An index into the list of files that the keys were made from, so that list must keep its
    // order while the keys are in use.
    std::size_t file;
    // Leads to the object that holds the key, not to the value, so that the key can be erased as
    // well as changed.
    OrderedJson::json_pointer object;
    std::string key;
    /// Keys of one pool swap their values.
    std::string pool;
    // Only for the description of the change; nothing is looked up by it.
    std::string where;
};

std::vector<Key> ListKeys(const std::vector<StatesFile>& files) {
    // Stands in for a part that a file lacks, so that its loop runs zero times. It is a named
    // object because items() refers to the object it walks, and a temporary could be gone before
    // the loop begins.
    const OrderedJson none = OrderedJson::object();
    std::vector<Key> keys;
    const auto add = [&](std::size_t file, const OrderedJson::json_pointer& object, const std::string& pool,
                         const std::string& where) {
        // Without a pool, a key swaps only with keys of the same name in other moves. Buttons all
        // share one pool, so a button can take the value of any other button.
        for (const auto& [key, value] : files[file].json[object].items()) {
            keys.push_back({file, object, key, pool.empty() ? "move " + key : pool, where});
        }
    };
    for (std::size_t file = 0; file < files.size(); ++file) {
        const OrderedJson& json = files[file].json;
        for (const auto& [name, state] : (json.contains("states") ? json["states"] : none).items()) {
            const auto pointer = OrderedJson::json_pointer("/states") / name;
            // The "buttons" key is listed here as a whole, and its single buttons again below, so
            // both the set and each button get changed.
            for (const auto& [key, value] : state.items()) keys.push_back({file, pointer, key, "state " + key, name});
            if (state.contains("buttons") && state["buttons"].is_object()) {
                add(file, pointer / "buttons", "button", name + ".buttons");
            }
        }
        // The buttons that a file gives to states of other files, by a name or a group.
        for (const auto& [selector, buttons] : (json.contains("buttons") ? json["buttons"] : none).items()) {
            const auto pointer = OrderedJson::json_pointer("/buttons");
            keys.push_back({file, pointer, selector, "buttons of a state", "buttons"});
            if (buttons.is_object()) add(file, pointer / selector, "button", "buttons." + selector);
        }
        for (const auto& [name, trigger] : (json.contains("triggers") ? json["triggers"] : none).items()) {
            const auto pointer = OrderedJson::json_pointer("/triggers") / name;
            // A trigger is one move or an array of moves. A single move is named by its trigger,
            // those of an array by their place too, such as name[0]; the loop's condition skips it
            // for a single move.
            if (!trigger.is_array()) add(file, pointer, "", name);
            for (std::size_t move = 0; trigger.is_array() && move < trigger.size(); ++move) {
                add(file, pointer / move, "", Format("%s[%d]", name, static_cast<int>(move)));
            }
        }
    }
    return keys;
}

std::vector<StatesFile> ReadStatesFiles(const fs::path& content) {
    std::vector<StatesFile> files;
    for (const auto& entry : fs::directory_iterator(content / "states")) {
        std::ifstream text(entry.path());
        files.push_back({"states/" + entry.path().filename().string(), OrderedJson::parse(text)});
    }
    // Directory order is not fixed, and the order of files decides the order of keys, pools and
    // variants, and so which variants a seed samples.
    std::ranges::sort(files, {}, &StatesFile::path);
    return files;
}

struct Example {
    std::string name;
    std::string text;
    /// Empty for both.
    std::string edition;
};

std::vector<Example> ReadExamples(const std::vector<std::string>& names) {
    std::vector<Example> examples;
    for (const std::string& name : names) {
        std::ifstream file(ExamplesFolder() / name);
        std::ostringstream text;
        text << file.rdbuf();
        Example example{.name = name, .text = text.str()};
        // For a text of one line find gives npos, and substr then takes the whole text.
        const std::string firstLine = example.text.substr(0, example.text.find('\n'));
        for (const std::string_view edition : {"freemium", "premium"}) {
            // An edition counts only on an options line at the very top; the same words further
            // down are ignored.
            if (firstLine.starts_with(kOptionsMark) &&
                firstLine.find(Format("--edition %s", edition)) != std::string::npos) {
                example.edition = edition;
            }
        }
        examples.push_back(std::move(example));
    }
    return examples;
}

/// The example as a script that plays in `edition` alone.
std::string InEdition(const Example& example, std::string_view edition) {
    // An example with its own edition comes back unchanged, whatever was asked for, so the caller
    // must skip it for the other edition.
    if (!example.edition.empty()) return example.text;
    if (!example.text.starts_with(kOptionsMark)) {
        return Format("%s --edition %s\n%s", kOptionsMark, edition, example.text);
    }
    // The edition goes in right behind the mark, ahead of the options already there: "# options:
    // X" becomes "# options: --edition premium X".
    return Format("%s --edition %s%s", kOptionsMark, edition, example.text.substr(kOptionsMark.size()));
}

struct Ending {
    /// As a shell gives it: 128 and more for a signal.
    int status;
    std::string errors;
};

/// Runs the console as a player would, on `content`; the script's first line names the edition.
Ending RunConsole(const fs::path& content, const std::string& script, const fs::path& work) {
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // console starts.
    std::ofstream(work / "script.play") << script;
    // With exec the console takes the shell's place, so a signal that ends it shows up as a signal
    // in the status. The empty input keeps it from waiting for a player. The paths stand in single
    // quotes and so must not contain one.
    const std::string command =
        Format("exec '%s' --content '%s' '%s' </dev/null >/dev/null 2>'%s'", QUARTERMILE_CONSOLE, content.string(),
               (work / "script.play").string(), (work / "errors").string());
    const int status = std::system(command.c_str());
    std::ostringstream errors;
    errors << std::ifstream(work / "errors").rdbuf();
    // A console ended by signal 11 gives status 139, with a line "signal 11" after its own errors.
    if (WIFSIGNALED(status)) return {128 + WTERMSIG(status), errors.str() + Format("signal %d\n", WTERMSIG(status))};
    return {WEXITSTATUS(status), errors.str()};
}

// Looked for in the text because the status may not show it: the undefined behaviour sanitizer,
// for one, by default prints its "runtime error:" and lets the program go on.
bool IsSanitizerReport(const std::string& errors) {
    return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos;
}

class GraphSweep {
public:
    GraphSweep(std::vector<GraphVariant> variants, std::vector<Example> examples)
        : variants_(std::move(variants)), examples_(std::move(examples)) {}

    Report Run() {
        std::vector<std::future<void>> workers;
        for (int worker = 0; worker < kWorkers; ++worker) {
            // Without the async policy, the work might be put off until get() and run one worker
            // after another.
            workers.push_back(std::async(std::launch::async, [this] { Work(); }));
        }
        // Passes on an exception from a worker. After the last get() no thread touches the report,
        // so it is moved out without the lock; Run is therefore good for one call.
        for (auto& worker : workers) worker.get();
        return std::move(report_);
    }

private:
    void Work() {
        // A variant is written over the shipped file in place, so workers sharing a folder would
        // play each other's changes. The script and error files need a folder of their own for the
        // same reason.
        const TemporaryFolder content;
        content.CopyShippedContent();
        const TemporaryFolder work;
        for (std::size_t next = TakeNext(); next < variants_.size(); next = TakeNext()) {
            const GraphVariant& variant = variants_[next];
            const std::string good = content.Read(variant.file);
            content.Write(variant.file, variant.text);
            for (const std::string_view edition : {"freemium", "premium"}) Play(variant, edition, content, work);
            // Puts the good text back, so that the next variant differs from the shipped content
            // in one file only.
            content.Write(variant.file, good);
        }
    }

    std::size_t TakeNext() {
        const std::scoped_lock lock(mutex_);
        // The counter runs on past the end: with 10 variants, the four workers finally draw 10 to
        // 13, and each stops at its own number.
        return taken_++;
    }

    void Play(const GraphVariant& variant, std::string_view edition, const TemporaryFolder& content,
              const TemporaryFolder& work) {
        // A script with nothing but its options line shows whether the game starts at all on this
        // content.
        const std::string startOnly = Format("%s --edition %s\n", kOptionsMark, edition);
        const Ending start = RunConsole(content.GetPath(), startOnly, work.GetPath());
        // Turning down bad content at the start is a proper answer, unless a sanitizer spoke up;
        // that case goes on to be a fault.
        if (start.status == kRefused && !IsSanitizerReport(start.errors))
            return Count(edition, variant, "refused at the start");
        if (start.status != 0) return Fail(variant, edition, startOnly, start);
        for (const Example& example : examples_) {
            if (!example.edition.empty() && example.edition != edition) continue;
            const std::string script = InEdition(example, edition);
            const Ending ending = RunConsole(content.GetPath(), script, work.GetPath());
            // The first fault ends the variant for this edition, so a variant adds one count to
            // each edition, whatever the number of examples.
            if ((ending.status != 0 && ending.status != kScriptFailed) || IsSanitizerReport(ending.errors)) {
                return Fail(variant, edition, script, ending);
            }
        }
        Count(edition, variant, "played");
    }

    /// By edition and by the folder of the changed file.
    void Count(std::string_view edition, const GraphVariant& variant, std::string_view what) {
        const std::scoped_lock lock(mutex_);
        ++report_.counts[Format("%s: %s: %s", edition, FolderOf(variant), what)];
    }

    static std::string FolderOf(const GraphVariant& variant) { return variant.file.substr(0, variant.file.find('/')); }

    void Fail(const GraphVariant& variant, std::string_view edition, const std::string& script, const Ending& ending) {
        const std::scoped_lock lock(mutex_);
        ++report_.counts[Format("%s: %s: faults", edition, FolderOf(variant))];
        // Content that the start let through must not stop the game later.
        const bool stopped = ending.status == kRefused && script != Format("%s --edition %s\n", kOptionsMark, edition);
        // The changed file is kept under "content/", the part for which KeepFault first copies the
        // shipped content and then lays this file on top.
        report_.faults.push_back(
            {Format("%s: %s (%s), %s %d\n%s", variant.file, variant.change, edition,
                    stopped ? "stopped in play with status" : "status", ending.status, ending.errors),
             script,
             {{"content/" + variant.file, variant.text}}});
    }

    std::vector<GraphVariant> variants_;
    std::vector<Example> examples_;
    // Guards the counter and the report. The variants and examples need no lock, since the workers
    // only read them.
    std::mutex mutex_;
    std::size_t taken_ = 0;
    Report report_;
};

}  // namespace

std::vector<GraphVariant> StateGraphVariants() {
    const std::vector<StatesFile> files = ReadStatesFiles(DefaultContentDirectory());
    const std::vector<Key> keys = ListKeys(files);
    ValuesByKey values;
    // Every value has to be noted before the first swap is made, or the choice would lack values
    // from later files.
    for (const Key& key : keys) Note(values, key.pool, files[key.file].json[key.object][key.key]);

    std::vector<GraphVariant> variants;
    const auto add = [&](std::size_t file, const std::string& change, const std::function<void(OrderedJson&)>& edit) {
        // Each edit works on a fresh copy, so every variant holds exactly one change.
        OrderedJson json = files[file].json;
        edit(json);
        variants.push_back({files[file].path, change, json.dump(2) + "\n"});
    };
    for (std::size_t file = 0; file < files.size(); ++file) {
        for (const std::string part : {"states", "triggers"}) {
            if (!files[file].json.contains(part)) continue;
            for (const auto& [name, value] : files[file].json[part].items()) {
                add(file, Format("%s \"%s\" removed", part, name), [&](OrderedJson& json) { json[part].erase(name); });
            }
        }
    }
    for (const Key& key : keys) {
        add(key.file, Format("%s: \"%s\" removed", key.where, key.key),
            [&](OrderedJson& json) { json[key.object].erase(key.key); });
        // A key whose pool knows a single value has nothing to swap with, and gets only the
        // variant that removes it.
        if (const auto other = OtherValue(values, key.pool, files[key.file].json[key.object][key.key])) {
            add(key.file, Format("%s: \"%s\" is %s", key.where, key.key, other->dump()),
                [&](OrderedJson& json) { json[key.object][key.key] = *other; });
        }
    }
    return variants;
}

Report SweepVariants(std::vector<GraphVariant> variants, std::uint64_t seed, std::size_t count,
                     const std::vector<std::string>& exampleNames) {
    // If the count covers all variants, they are all played and the seed has no effect. A sample
    // keeps the variants in their order.
    if (count < variants.size()) {
        Dice dice(seed);
        std::vector<GraphVariant> sample;
        std::ranges::sample(variants, std::back_inserter(sample), static_cast<std::ptrdiff_t>(count),
                            std::mt19937_64(dice.Below(SIZE_MAX)));
        variants = std::move(sample);
    }
    std::vector<std::string> names = exampleNames;
    // No names means every example, sorted so that the plays come in the same order each time.
    if (names.empty()) {
        for (const auto& entry : fs::directory_iterator(ExamplesFolder())) names.push_back(entry.path().filename());
        std::ranges::sort(names);
    }
    return GraphSweep(std::move(variants), ReadExamples(names)).Run();
}

Report SweepStateGraph(std::uint64_t seed, std::size_t count, const std::vector<std::string>& exampleNames) {
    return SweepVariants(StateGraphVariants(), seed, count, exampleNames);
}

}  // namespace quartermile
