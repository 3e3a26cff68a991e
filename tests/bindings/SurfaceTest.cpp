/*
 * Compares what the Lua registry holds with two checked-in texts, so a binding that is added,
 * dropped or changed shows up as a failing test. One test runs the bind entries one at a time on a
 * reopened state and compares compact marks with host_classes.txt. The other renders the
 * registered members and constants of the fixture's state as the class sections of
 * docs/script-members.md. Both skip members whose names start with two underscores. The last test
 * covers an argument that may be nil.
 */
#include <cstdlib>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bindings/BindCustom.h"
#include "platform/base/Strings.h"
#include "platform/lua/Registry.h"
#include "support/Folders.h"
#include "support/lua/LuaTest.h"

namespace {

using namespace engine;
using Kind = lua::Member::Kind;

bool IsProperty(const lua::Member& member) {
    return member.kind == Kind::Property || member.kind == Kind::StaticProperty;
}

/// A member as host_classes.txt writes it.
std::string Mark(const lua::Member& member) {
    // A property reads "name" without a setter, "name=!" with a setter but no getter, and "name="
    // with both.
    if (IsProperty(member))
        return member.name + (member.setter.overloads.empty()     ? ""
                              : member.function.overloads.empty() ? "=!"
                                                                  : "=");
    return member.kind == Kind::Constructor ? "()" : (member.kind == Kind::Static ? "." : ":") + member.name;
}

std::string Parameters(const lua::Overload& overload, int first) {
    std::vector<std::string> types;
    for (int i = first; i < overload.count; ++i) {
        std::string type = overload.parameters[i].expected();
        // Cuts a range out of the type but keeps the alternatives after it: "integer from A to B
        // or nil" becomes "integer or nil". Without an " or " the count is huge and the rest of
        // the string goes.
        if (const auto range = type.find(" from "); range != type.npos)
            type.erase(range, type.find(" or ", range) - range);
        // An optional parameter shows "?" in place of " or nil", so "string or nil" becomes
        // "string?".
        types.push_back(i < overload.required ? type : ReplaceAll(type, " or nil", "") + "?");
    }
    return fmt::format("({})", fmt::join(types, ", "));
}

/// A line for each overload, or for the property.
std::string Describe(const lua::Member& member) {
    const std::string name = member.kind == Kind::Constructor ? member.owner
                             : member.kind == Kind::Method    ? "o:" + member.name
                             : member.BelongsToObjects()      ? "o." + member.name
                                                              : member.owner + "." + member.name;
    if (member.kind == Kind::Indexer)
        return "    o[index]\n";
    if (IsProperty(member)) {
        if (member.setter.overloads.empty())
            return "    " + name + "\n";
        const lua::Overload& setter = member.setter.overloads.front();
        // The value is the setter's last parameter, whether or not an object comes before it.
        // Parameters returns it in brackets, which are cut off below together with a "?":
        // "(string?)" gives "string".
        const std::string type = Parameters(setter, setter.count - 1);
        return fmt::format("    {} = {}{}\n", name,
                           type.substr(1, type.size() - (type.ends_with("?)") ? 3 : 2)),
                           member.function.overloads.empty() ? "  -- write only" : "");
    }
    std::string lines;
    for (const lua::Overload& overload : member.function.overloads) {
        const std::string line =
            "    " + name + Parameters(overload, member.function.takesObject ? 1 : 0) + "\n";
        if (lines.find(line) == lines.npos)  // Integers of several widths read alike.
            lines += line;
    }
    return lines;
}

}  // namespace

using HostClassesTest = test::Scripts;

TEST_F(HostClassesTest, EachEntryRegistersItsNameWithItsMembersAndNoOthers) {
    const std::string file = test::ReadText(test::SourcePath("tests/bindings/host_classes.txt"));
    // A line indented by four spaces continues the one above. Joining comes before splitting, so
    // an indented line under a '#' line is dropped with it.
    const std::string joined = ReplaceAll(file, "\n    ", " ");
    auto lines = Split(Trim(joined), '\n');
    std::erase_if(lines, [](std::string_view line) { return line.starts_with('#'); });
    const auto entries = bindings::BindCustom::GetBindList();
    // The loop pairs entries and lines by position, so the counts must agree first, and the file
    // must keep the order of the bind list.
    ASSERT_EQ(entries.size(), lines.size());

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto words = Split(lines[i], ' ');
        Reopen();
        entries[i](State());
        EXPECT_TRUE(State().Global(words[0]).IsTable()) << words[0];
        // A closing "*" asks for the table alone and leaves its members unchecked.
        if (words.back() == "*")
            continue;

        std::set<std::string> members;
        for (const lua::Member& member : State().Classes().Members()) {
            if (member.owner == words[0] && !member.name.starts_with("__"))
                members.insert(Mark(member));
        }
        // Constants go in by bare name, so they look the same as read-only properties.
        for (const auto& [owner, name] : State().Classes().Constants()) {
            if (owner == words[0])
                members.insert(name);
        }
        EXPECT_EQ(members, std::set<std::string>(words.begin() + 1, words.end())) << words[0];
    }
}

using ReferenceTest = test::LuaTest;

// With QX_UPDATE_DOCS set, this writes the list instead of checking it.
TEST_F(ReferenceTest, ListsEveryMember) {
    std::map<std::string, std::string> classes;
    for (const lua::Member& member : State().Classes().Members()) {
        if (!member.name.starts_with("__"))
            classes[member.owner] += Describe(member);
    }
    for (const auto& [owner, name] : State().Classes().Constants()) {
        const std::string constant = owner + "." + name;
        classes[owner] += fmt::format("    {}  -- {}\n", constant, State().Global(constant).ToString());
    }
    const std::string path = test::SourcePath("docs/script-members.md");
    const std::string page = test::ReadText(path);
    // Keeps the text before the first class heading. A page without headings is kept whole, and
    // the sections are added after it.
    std::string expected = page.substr(0, page.find("\n## "));
    for (const auto& [name, members] : classes)
        expected += fmt::format("\n## {}\n\n{}", name, members);

    // The check below reads the file again, so after an update it compares what was just written.
    if (std::getenv("QX_UPDATE_DOCS"))
        test::WriteText(path, expected);
    EXPECT_TRUE(test::ReadText(path) == expected)
        << path << " is out of date; its first lines say what to do";
}

using TextParameterTest = test::LuaTest;

TEST_F(TextParameterTest, OneThatTakesNilStillRefusesADestroyedObject) {
    // Stays global because the later calls run as separate chunks.
    Run("gone = Engine.SceneObject(); Engine.DestroyImmediate(gone)");
    Run("assert(QXResourceManager.LoadTextFile(nil) == nil)");
    EXPECT_THAT(ErrorOf("QXResourceManager.LoadTextFile(gone)"),
                testing::HasSubstr("LoadTextFile: bad argument #1 (expected string or nil"));
}
