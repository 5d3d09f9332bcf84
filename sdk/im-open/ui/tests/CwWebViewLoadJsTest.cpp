#include <string>

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include "CwWebViewLoadJs.h"
#include "DeviceSettings.h"
#include "MainQueue.h"

namespace {

class TokenLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        WebView::SetHoldLoadsOfNewViews(true);
        CwWebViewLoadJs::clear();
    }
    void TearDown() override {
        CwWebViewLoadJs::clear();
        WebView::SetHoldLoadsOfNewViews(false);
        DeviceSettings::Get()->reset();
        MainQueue::Get()->Pump();
    }
};

// The value of the script literal that follows marker, read back as a script engine would.
std::string LiteralAfter(const std::string& script, const std::string& marker) {
    const size_t start = script.find(marker) + marker.size();
    size_t end = start + 1;
    while (end < script.size() && script[end] != '"') end += script[end] == '\\' ? 2 : 1;
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string literal = script.substr(start, end + 1 - start);
    EXPECT_TRUE(reader->parse(literal.data(), literal.data() + literal.size(), &value, nullptr)) << literal;
    return value.asString();
}

}  // namespace

TEST_F(TokenLoaderTest, MissingValuesDoNothingAndASecondCallReplacesTheView) {
    CwWebViewLoadJs* loader = CwWebViewLoadJs::getInstance();
    loader->loadJS("b", "a", "tok");
    WebView* first = loader->webView();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("https://localhost/", first->url());
    EXPECT_EQ(0.0f, first->frame().width);

    loader->loadJS("b", "", "tok");  // no open id: the first view keeps loading
    EXPECT_EQ(first, loader->webView());
    EXPECT_TRUE(first->isLoading());

    loader->loadJS("b", "a2", "tok2");
    ASSERT_NE(nullptr, loader->webView());
    EXPECT_NE(first, loader->webView());
    loader->webView()->finishLoad();
    EXPECT_EQ(nullptr, loader->webView());
}

TEST_F(TokenLoaderTest, TheScriptKeysByOpenIdThenAppIdAndKeepsTheTokenIntact) {
    CwWebViewLoadJs* loader = CwWebViewLoadJs::getInstance();
    const std::string token = "x'\"\\');alert(1);//\u2028y";
    loader->loadJS("b", "a", token);
    const std::vector<std::string> scripts = loader->webView()->evaluatedScripts();
    ASSERT_EQ(1u, scripts.size());  // run as the root page's load starts
    EXPECT_EQ("a_b", LiteralAfter(scripts[0], "localStorage["));
    EXPECT_EQ(token, LiteralAfter(scripts[0], "encodeURIComponent("));
    EXPECT_EQ("localhost", LiteralAfter(scripts[0], "document.domain = "));
    EXPECT_EQ(std::string::npos, scripts[0].find("\u2028"));  // a line separator would end the literal
    EXPECT_EQ(0u, scripts[0].find("if(!!window.localStorage){try{document.domain = \"localhost\";"));

    // Older systems run it once the page has loaded, then the view goes.
    DeviceSettings::Get()->setSystemVersion("4.3");
    loader->loadJS("b", "a", "t");
    WebView* view = loader->webView();
    EXPECT_TRUE(view->evaluatedScripts().empty());
    view->failLoad(-1009);
    EXPECT_EQ(nullptr, loader->webView());
}
