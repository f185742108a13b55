// Reading the SDK's messages: what counts as a readable answer.
#include "platform/ad_result.h"

#include <gtest/gtest.h>

// Each row is parsed once; a readable one has its code and positionName compared, an unreadable
// one has the reason that Parse writes to its second argument checked.
TEST(AdResult, ReadsOnlyAnObjectWithAnIntegerCodeAndTextFields) {
    struct Case {
        const char* text;
        bool readable;
        int code;
        // Empty both when the key is absent and when it is null, so a row cannot tell the two
        // apart.
        const char* positionName;
        const char* why;  // when unreadable
    };
    // The codes sit on the edges of a 32-bit int: -2147483648 is read, while -2147483649 and
    // 2147483648 are one step outside. 18446744073709551615 is the largest unsigned 64-bit value
    // and would turn into -1 if it were merely cut down to an int. 0.0 is refused although its
    // value is whole, because the number's written form decides.
    const Case cases[] = {
        {R"({"code":0,"type":"video","agent":"a","positionName":"double_mfzs"})", true, 0,
         "double_mfzs", ""},
        {R"({"code":3,"extra":{"nested":[1,2]}})", true, 3, "", ""},  // unknown keys ignored
        {R"({"code":-2147483648,"positionName":null})", true, -2147483648, "", ""},
        {R"({"code":9})", true, 9, "", ""},
        {"", false, 0, "", "not valid JSON"},
        {"code=0", false, 0, "", "not valid JSON"},
        {R"({"code":0)", false, 0, "", "not valid JSON"},
        {"[0]", false, 0, "", "not a JSON object"},
        {"0", false, 0, "", "not a JSON object"},
        {R"({"type":"video","positionName":"double_mfzs"})", false, 0, "", "no code"},
        {R"({"code":"0"})", false, 0, "", "code is not an integer"},
        {R"({"code":0.5})", false, 0, "", "code is not an integer"},
        {R"({"code":0.0})", false, 0, "", "code is not an integer"},
        {R"({"code":true})", false, 0, "", "code is not an integer"},
        {R"({"code":null})", false, 0, "", "code is not an integer"},
        {R"({"code":2147483648})", false, 0, "", "code out of range"},
        {R"({"code":18446744073709551615})", false, 0, "", "code out of range"},
        {R"({"code":-2147483649})", false, 0, "", "code out of range"},
        {R"({"code":0,"positionName":7})", false, 0, "", "a text field"},
        {R"({"code":0,"type":["video"]})", false, 0, "", "a text field"},
        // A key named twice, at any depth, breaks the message; the same key in two objects
        // does not.
        {R"({"code":3,"code":0})", false, 0, "", "a key appears twice"},
        {R"({"code":0,"positionName":"a","positionName":"b"})", false, 0, "",
         "a key appears twice"},
        {R"({"code":0,"extra":[{"k":1,"k":1}]})", false, 0, "", "a key appears twice"},
        {R"({"code":0,"extra":{"code":1},"more":{"code":2}})", true, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each row, so a reason left by an earlier row cannot satisfy a later one.
        std::string why;
        auto r = AdResult::Parse(c.text, &why);
        // A mismatch ends the whole test, leaving the later rows unchecked.
        ASSERT_EQ(r.has_value(), c.readable) << why;
        if (r) {
            EXPECT_EQ(r->code, c.code);
            EXPECT_EQ(r->positionName, c.positionName);
        } else {
            // A substring match, so the reason may carry more detail. An empty expected text would
            // match anything, so an unreadable row has to name its reason.
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}
