/*
 * Tests how an Action is built, merged, and read from and written to JSON. Most tests go through
 * outcome(), which turns a reader's result into one string, either the action written back or the
 * error, so that both readers can be held to the same tables. client_from_json is the lenient
 * reader and from_json the strict one, which also checks ranges and empty texts. The last tests
 * try deep nesting and randomly damaged messages.
 */
#include "core/action.h"

#include <gmock/gmock.h>

#include <random>

#include "core/action_json.h"
#include "support/environment.h"
#include "support/trace_capture.h"

namespace mahjong {
namespace {

using namespace std::string_literals;
using Reader = Action (*)(std::string_view);

// The pointer type picks the overload of client_from_json that takes the text alone.
constexpr Reader BOTH_READERS[] = {Action::client_from_json, Action::from_json};

// The fields stand in the order in which to_json() writes them, with no spaces, so a round trip
// can be compared as text. It includes values that are easily lost: false, empty lists and texts,
// an empty nested action, an escaped null character and both ends of the 32-bit range.
const std::string EVERY_FIELD =
    R"({"type":"hora","reason":"fanpai","actor":0,"target":3,"oya":1,"pai":"5pr","bakaze":"E",)"
    R"("dora_marker":"?","consumed":["1m","2m"],"pais":[],"cannot_dahai":["C"],)"
    R"("uradora_markers":["9s"],"hora_tehais":["N"],"tsumogiri":false,)"
    R"("possible_actions":[{"type":"pon","actor":2},{}],"id":2,"kyoku":4,"honba":5,"kyotaku":6,)"
    R"("fu":-1,"fan":40,"hora_points":32000,"deltas":[-2147483648,2147483647],"scores":[0],)"
    R"("settings":[1,1,20],"tehais":[["1s"],[]],"uri":"u","text":"\"\\\n\u0000","message":"",)"
    R"("name":"雀士","room":"default","names":["a","b"],"yakus":[["pinfu","1"]],)"
    R"("tenpais":[true,false],"log":"l","logs":["m"]})";

// The action written back, or the text of the error.
std::string outcome(Reader read, std::string_view json) {
    // A buffer of the exact size lets the sanitizer see a read past the end.
    const std::vector<char> bytes(json.begin(), json.end());
    // Text that is no JSON gives an empty action, so it comes out as "{}" and not as an error.
    try {
        return read({bytes.data(), bytes.size()}).to_json();
    } catch (const std::runtime_error& error) {
        return error.what();
    } catch (const char* text) {
        return "bare: "s + text;
    }
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(Action, BuilderKeepsTheLastValueAndCanBeReused) {
    Action::Builder builder;
    // A field that was set is written even if it is false or an empty list; unset fields are left
    // out.
    builder.type("tsumo").type("dahai").tsumogiri(false).possible_actions({});
    EXPECT_EQ(builder.build().to_json(),
              R"({"type":"dahai","tsumogiri":false,"possible_actions":[]})");
    // build() leaves the builder as it was, so this adds to the earlier values. The actor is
    // written in its fixed place, not in the order of the calls.
    EXPECT_EQ(builder.actor(2).build().to_json(),
              R"({"type":"dahai","actor":2,"tsumogiri":false,"possible_actions":[]})");
}

TEST(Action, MergeReplacesWholeFieldsAndRemovesNone) {
    const Action base = Action::Builder().actor(1).pai(Pai("5m")).scores({1, 2, 3}).build();
    const Action patch = Action::Builder().pai(Pai("7p")).tsumogiri(true).scores({9}).build();
    // Lists are not joined: {9} takes the place of {1, 2, 3}. The actor, which the patch does not
    // set, stays.
    EXPECT_EQ(base.merge(patch).to_json(),
              R"({"actor":1,"pai":"7p","tsumogiri":true,"scores":[9]})");

    const Action full = Action::from_json(EVERY_FIELD);
    // An empty action changes nothing on either side of a merge.
    EXPECT_EQ(Action().merge(full), full);
    EXPECT_EQ(full.merge(Action()), full);
}

TEST(ActionJson, EveryFieldSurvivesBothReaders) {
    for (Reader read : BOTH_READERS) EXPECT_EQ(outcome(read, EVERY_FIELD), EVERY_FIELD);
    const Action full = Action::from_json(EVERY_FIELD);
    // The plain form has to carry every field as well.
    EXPECT_EQ(from_plain(to_plain(full)), full);
}

TEST(ActionJson, BothReadersAgreeOn) {
    // Unknown fields are skipped, whatever they hold. Of a repeated key the first value counts,
    // and the second is not even checked for its type. A root that is no object gives an empty
    // action without an error. Faulty tiles give different errors: "1x" is reported bare, while
    // "x1" names the field.
    const std::pair<std::string, std::string> cases[] = {
        {R"( {"actor":1, "type":"none"} )", R"({"type":"none","actor":1})"},
        {R"({"type":"hello","protocol":"mjsonp","protocol_version":3})", R"({"type":"hello"})"},
        {R"({"actor":1,"actor":"x"})", R"({"actor":1})"},
        {R"({"name":"\ud83c\udc04"})", R"({"name":"🀄"})"},
        {R"({"pai":"X"})", R"({"pai":"?"})"},
        {R"({"pai":"1x"})", "bare: bad type"},
        {R"({"possible_actions":[{"pais":["1x"]}]})", "bare: bad type"},
        {R"({"pai":"x1"})", R"(error reading field "pai": stoi)"},
        {R"({"pai":""})", R"(error reading field "pai": stoi)"},
        {R"({"log":null})", R"(error reading field "log": non nullable field is null)"},
        {R"({"logs":[null]})", R"(error reading field "logs": value is not std::string)"},
        {"[1]", "{}"},
        {"3", "{}"},
        {R"("type")", "{}"},
        {R"({"x":0.00000000000000000001e-2147483639,"id":1})", R"({"id":1})"},
    };
    for (const auto& [json, expected] : cases) {
        for (Reader read : BOTH_READERS) EXPECT_EQ(outcome(read, json), expected) << json;
    }
}

TEST(ActionJson, LenientReaderNamesTheFieldThatItCannotRead) {
    // Integers have to be written as such and fit 32 bits: 1.0, 1e2 and 2147483648 are refused. A
    // fault in a nested action carries the names of both fields, the outer one first.
    const struct {
        std::string field, value, reason;
    } cases[] = {
        {"type", "5", "value is not std::string"},
        {"actor", "null", "non nullable field is null"},
        {"actor", "1.0", "value is not std::int32_t"},
        {"fu", "2147483648", "value is not std::int32_t"},
        {"scores", "[1,1e2]", "value is not std::int32_t"},
        {"tenpais", "[0]", "value is not bool"},
        {"tehais", R"(["1m"])", "value is not an array"},
        {"possible_actions", "[7]", "value is not an object"},
        {"possible_actions", R"([{"pai":5}])",
         R"(error reading field "pai": unable to read Pai: value is not std::string)"},
    };
    for (const auto& [field, value, reason] : cases) {
        EXPECT_EQ(outcome(Action::client_from_json, "{\"" + field + "\":" + value + "}"),
                  "error reading field \"" + field + "\": " + reason);
    }
    // Seat 9 passes here, since this reader checks types but not ranges.
    EXPECT_EQ(Action::client_from_json(R"({"actor":9})").actor, 9);
}

TEST(ActionJson, StrictReaderSaysWhatIsWrong) {
    // The whole error text is compared. List elements are named by index, as in tehais[1][1], but
    // a fault inside a nested action reads as if it stood at the top.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type":""})", "type must not be empty."},
        {R"({"actor":4})", "actor must be either 0, 1, 2 or 3."},
        {R"({"oya":-1})", "oya must be either 0, 1, 2 or 3."},
        {R"({"actor":"1"})", "actor must be i"},
        {R"({"deltas":[1,1.5]})", "deltas[1] must be i"},
        {R"({"tsumogiri":1})", "tsumogiri must be either true or false."},
        {R"({"consumed":"1m"})", "consumed must be array"},
        {R"({"tehais":[["1m"],["2m",3]]})", "tehais[1][1] must be string"},
        {R"({"logs":[1]})", "logs[0] must be String or nil."},
        {R"({"yakus":[["pinfu",1]]})", "yakus[0] must be an array of [String, Integer]."},
        {R"({"yakus":[[]]})", "yakus[0] must be an array of [String, Integer]."},
        {R"({"yakus":[["","1"]]})", "yakus[0][0] must not be empty."},
        {R"({"possible_actions":[{"actor":7}]})", "actor must be either 0, 1, 2 or 3."},
        {R"({"possible_actions":[null]})", "possible_actions[0] must be object"},
        // The checks have an order of their own, neither that of the text nor that of the fields.
        {R"({"oya":9,"pai":5})", "pai must be string"},
    };
    for (const auto& [json, error] : cases) EXPECT_EQ(outcome(Action::from_json, json), error);
}

TEST(ActionJson, TextThatIsNoJsonIsTracedAndGivesAnEmptyAction) {
    // Offsets count bytes from 0. In {"id":1,} the closing brace is at 8, where a field should
    // follow. A null character does not end the text: after the eight bytes of {"id":1} it is
    // reported as content that should not be there. The long row of brackets is read to its end at
    // 1048576 without a stack overflow.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Error(offset 0): The document is empty."},
        {"{} {}", "Error(offset 3): The document root must not be followed by other values."},
        {"{\"id\":1}\0x"s, "Error(offset 8): The document root must not be followed"},
        {R"({"id":1,})", "Error(offset 8)"},
        {R"({"id":1e999})", "Number too big"},
        {"{\"name\":\"\xFF\"}", "Invalid encoding"},
        {"{\"name\":\"\xF0", "Invalid encoding"},
        {R"({"name":"\udc00"})", "Error(offset"},
        {std::string(1 << 20, '['), "Error(offset 1048576)"},
    };
    for (const auto& [json, traced] : cases) {
        for (Reader read : BOTH_READERS) {
            // Made anew for each reader, so the trace of one cannot pass for that of the other.
            const support::TraceCapture trace;
            EXPECT_EQ(outcome(read, json), "{}") << traced;
            EXPECT_THAT(trace.text(), testing::HasSubstr(traced));
        }
    }
}

TEST(ActionJson, TheLenientReaderGivesTheParsersReasonForTextThatIsNoJson) {
    // The offset is where the parser stopped, which can lie after the fault. The control character
    // is met at 14, but the lone surrogate is refused once its string is complete, and 16 is the
    // place after the closing quote.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the message is not valid JSON: The document is empty. (offset 0)"},
        {"{\"type\":\"hello\x01\"}",
         "the message is not valid JSON: Invalid escape character in string. (offset 14)"},
        {"{\"id\":1}\0x"s,
         "the message is not valid JSON: The document root must not be "
         "followed by other values. (offset 8)"},
        {R"({"name":"\udc00"})",
         "the message is not valid JSON: Terminate parsing due to Handler "
         "error. (offset 16)"},
    };
    const auto syntax_error = [](std::string_view json) {
        // Starts with a text of its own, so a reader that left the error untouched would not pass
        // for one that cleared it.
        std::string error = "none";
        EXPECT_EQ(Action::client_from_json(json, error), Action()) << json;
        return error;
    };
    for (const auto& [json, error] : cases) EXPECT_EQ(syntax_error(json), error);
    // Valid JSON that is no object clears the error, though the action is empty.
    EXPECT_EQ(syntax_error("[1]"), "");
    std::string error = "none";
    EXPECT_EQ(Action::client_from_json(R"({"actor":9})", error).actor, 9);
    EXPECT_EQ(error, "");
}

TEST(ActionJson, DeepNestingDoesNotExhaustTheStack) {
    const auto nested = [](int depth) {
        // nested(1) is {"possible_actions":[{}]}, one action inside another.
        return repeated(R"({"possible_actions":[)", depth) + "{}" + repeated("]}", depth);
    };
    const std::string deep_list = repeated("[", 500'000) + repeated("]", 500'000);
    for (Reader read : BOTH_READERS) {
        // The limit itself is still allowed and survives the round trip.
        EXPECT_EQ(outcome(read, nested(MAX_ACTION_NESTING)), nested(MAX_ACTION_NESTING));
        EXPECT_THAT(outcome(read, nested(50'000)), testing::HasSubstr("nested too deeply"));
        // An unknown field has no such limit: half a million nested lists are skipped and the id
        // is still read.
        EXPECT_EQ(outcome(read, R"({"id":1,"x":)" + deep_list + "}"), R"({"id":1})");
    }
}

// A few edits of a good message: bytes changed or cut, and awkward values put in.
std::string mutated(std::string text, std::mt19937& random) {
    static const std::vector<std::string> pieces{
        "null",       "true",     "[",      "]",        "{",       "}",
        "[]",         "{}",       "[[]]",   "\"\"",     "\"",      "\\",
        ",",          "-",        "-0",     "0.5",      "1e308",   "e-2147483647",
        "4294967296", "\"0mr\"",  "\"1x\"", "\\ud800",  "\\udfff", "\\u0000",
        "\xE3\x81",   "\xF4\x90", "\0"s,    EVERY_FIELD};
    // Makes one to three edits. A text that has been cut to nothing ends the loop, as the modulo
    // below would divide by zero.
    for (int edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random() % text.size();
        const std::string& piece = pieces[random() % pieces.size()];
        // The start of the next value or list element after `at`. If there is none, npos + 1 wraps
        // to 0 and the replacement begins at the front of the text.
        const std::size_t value = text.find_first_of(":[", at) + 1;
        switch (random() % 6) {
            case 0:
                text[at] = static_cast<char>(random());
                break;
            case 1:
                // Three times in four this cuts up to seven bytes, otherwise everything from `at`
                // on.
                text.erase(at, random() % 4 ? random() % 8 : text.size());
                break;
            case 2:
                text.insert(at, piece);
                break;
            // Cases 3 to 5, half of the edits, put a piece in place of a value. With no delimiter
            // after it, the length is huge and replace() stops at the end of the text.
            default:
                text.replace(value, text.find_first_of(",]}", value) - value, piece);
        }
    }
    return text;
}

TEST(ActionJson, SurvivesMutatedMessages) {
    // The default seed gives the same messages on each run, so a failure can be repeated.
    std::mt19937 random;
    for (int round = support::rounds(20'000); round > 0; --round) {
        const std::string json = mutated(EVERY_FIELD, random);
        // Read even if the strict reader refuses the message: an exception that outcome() does not
        // catch would fail the test.
        const std::string lenient = outcome(Action::client_from_json, json);
        const std::string strict = outcome(Action::from_json, json);
        // What a server accepts, it may pass on: every client has to be able to read that.
        if (strict.starts_with('{')) {
            // Accepted text starts with a brace, and the error texts do not. Both readers must
            // then agree, and the action must come back unchanged when its own output is read
            // again.
            ASSERT_EQ(lenient, strict) << json;
            ASSERT_EQ(outcome(Action::client_from_json, strict), strict) << json;
        }
    }
}

}  // namespace
}  // namespace mahjong
