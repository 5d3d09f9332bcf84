#include "GameWebPresentViewController.h"

#include <cctype>

#include "NexoLogger.h"

std::string GameWebPresentViewController::ProductIdOf(const std::string& url) {
    for (size_t i = 0; i + 1 < url.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != 'i' ||
            std::tolower(static_cast<unsigned char>(url[i + 1])) != 'd') {
            continue;
        }
        size_t end = i + 2;
        while (end < url.size() && end - (i + 2) < 20 && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
        if (end - (i + 2) >= 8) return url.substr(i + 2, end - (i + 2));
    }
    return std::string();
}

void GameWebPresentViewController::openApp(const std::string& url) {
    if (url.empty()) return;
    urlStr = url;
    const std::string productId = ProductIdOf(url);
    if (productId.empty()) return;
    if (!waittingView)
        waittingView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::kStyleGray);
    waittingView->startAnimating();
    delegate = this;
    std::weak_ptr<ViewController> weak = weak_from_this();
    loadProductWithParameters(productId, [weak](bool loaded, const std::string& error) {
        auto sheet = std::static_pointer_cast<GameWebPresentViewController>(weak.lock());
        if (!sheet) return;
        if (sheet->waittingView) sheet->waittingView->stopAnimating();
        if (!loaded) {
            NexoLogger::LogLine("GameWebPresentViewController::openApp:",
                                "Error " + error + " with User Info " + error + ".");
        }
    });
}

void GameWebPresentViewController::viewDidAppear(bool) {
    const auto& subviews = view()->subviews();
    if (subviews.empty()) return;
    if (!waittingView)
        waittingView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::kStyleGray);
    ui::View* last = subviews.back().get();
    if (last == waittingView.get()) return;
    last->addSubview(waittingView);
    waittingView->setCenter(last->center());
    waittingView->startAnimating();
}

void GameWebPresentViewController::productViewControllerDidFinish(StoreProductViewController*) { close(); }

void GameWebPresentViewController::close() { dismissViewController(true, nullptr); }
