/*
 * Checks that a script's code gains "export " in front of one function when a screen is read, and
 * that code set afterwards is left alone. ScreenWith wraps the code in a module and a screen, so
 * the input and the expected bytes differ in nothing but the code. One test drives a table of
 * codes through read and write; the other looks at the script right after the read and again after
 * SetCode.
 */
#include "gfxvelisto/screen.h"
#include "tests/support/library.h"

namespace test {
namespace {

using namespace HmiGfx;

constexpr auto kCreate = &IGfxVelisto::CreateIGfxRDFScreenInstance;

Bytes ScreenWith(std::string_view code)
{
    const Bytes script = U32(7) + Text("") + U8(0) + Text(code) + U32(0);
    const Bytes module = U32(1) + Text("") + U8(0) + Text("") + U32(1) + script + U32(0);
    return Stream(Catalog(273, 1) + Leaf(277, 1, 273) + Level(277, {Entity(module)}));
}

// The word function must open a line and end there as a word. One after a line feed is preferred
// to one at the very start, so of f, g and h it is g; a lone carriage return starts no line. Code
// that is not well-formed UTF-8 stays as it is.
TEST(ExportNormalisation, ExportsOneFunctionOfAScriptThatAScreenReads)
{
    // Each ^ marks where "export " arrives.
    for (std::string code : {
             "^function f() {}",
             "^function",
             "^function*g() {}",
             "^function\u00A0f() {}",
             "let \u00E4;\r\n^function f() {}",
             "\n^function f() {}",
             "function f() {}\n^function g() {}\nfunction h() {}",
             "/*\n^function */",
             "functionCount = 1;\nfunctions = 2;\n^function f() {}",
             "^function f() {\nfunctionCount = 1; }",
             "^function f() {} // export functionality",
             "function1\nfunction_\nfunction$\nfunction\u00E4\nfunction\\u0041\nfunctionfunction f",
             "",
             " function f() {}\n\tfunction g() {}\rfunction h() {}",
             "Function f()\nasync function g() {}",
             "function f() {}\nfunction g() {} // export function",
             "export async function f() {}\nfunction g() {}",
             "function f() {} // \xFF",
         }) {
        SCOPED_TRACE(code);
        std::string exported = code;
        // A case without a mark leaves both texts equal, so the read must add nothing.
        if (const auto mark = code.find('^'); mark != code.npos) {
            exported.replace(mark, 1, "export ");
            code.erase(mark, 1);
        }
        EXPECT_EQ(Write(Read(kCreate, ScreenWith(code))), ScreenWith(exported));
        // Reading the result again must not add a second export.
        EXPECT_EQ(Write(Read(kCreate, ScreenWith(exported))), ScreenWith(exported));
    }
}

TEST(ExportNormalisation, ShowsAtOnceAndSparesCodeThatIsSet)
{
    const CCfString code(L"function f() {}");
    const auto screen = Read(kCreate, ScreenWith(code.GetUtf8String()));
    const auto script =
        Get(Get(screen, &IGfxRDFScreen::GetFirstScriptModule), &IGfxRdfBrenwickScriptModule::GetFirstScript);
    EXPECT_EQ(Get(script, &IGfxRdfBrenwickScript::GetCode).GetUtf8String(), "export function f() {}");

    EXPECT_OK(script->SetCode(code.GetString()));
    EXPECT_EQ(Write(screen), ScreenWith(code.GetUtf8String()));
}

} // namespace
} // namespace test
