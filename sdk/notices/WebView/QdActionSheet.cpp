#include "QdActionSheet.h"

#include <cmath>

#include "Picture.h"
#include "ResourceUtils.h"
#include "UIScreen.h"
#include "UIWindow.h"

namespace {

constexpr float kGridWidth = 320.0f;
constexpr float kGridTop = 10.0f;
constexpr float kRowSpace = 35.0f;  // added to a cell's height per row and to its width per column
constexpr float kFooterHeight = 60.0f;
constexpr float kCancelWidth = 300.0f;
constexpr float kCancelHeight = 45.0f;
constexpr double kSlideSeconds = 0.2;
constexpr double kFadeSeconds = 0.1;
constexpr float kBackdropAlpha = 0.5f;

const ui::Color kGridColour = ui::Color::Rgba(0, 0, 0, 0.8f);

// The cancel button's backgrounds stretch between a 5-point left cap and its mirror.
std::shared_ptr<const Picture> CancelPicture(const char* name) {
    Picture picture;
    if (!Picture::Load(ResourceUtils::webResourcePath() + "/" + name, &picture)) return nullptr;
    return std::make_shared<Picture>(picture.stretchableImage(5, 0));
}

void SetOrigin(ui::View& view, float x, float y) {
    const ui::Rect frame = view.frame();
    view.setFrame(ui::Rect{x, y, frame.width, frame.height});
}

}  // namespace

QdActionSheetCell::QdActionSheetCell() : ui::View(ui::Rect{0, 0, 70, 70}) {
    iconView = std::make_shared<ui::ImageView>(ui::Rect{6.5f, 0, 57, 57});
    iconView->cornerRadius = 8.0f;
    iconView->clipsToBounds = true;
    titleLabel = std::make_shared<ui::Label>(ui::Rect{0, 63, 70, 13});
    titleLabel->textAlignment = ui::kAlignCenter;
    titleLabel->fontSize = 13.0f;
    titleLabel->textColor = ui::Color::Rgba(1, 1, 1, 1);
    addSubview(iconView);
    addSubview(titleLabel);
}

float QdActionSheet::InitialGridHeight(int itemCount) {
    if (itemCount <= 3) return 105.0f;
    if (itemCount <= 6) return 210.0f;
    return 315.0f;
}

std::shared_ptr<QdActionSheet> QdActionSheet::initwithIconSheetDelegate(QdActionSheetDelegate* delegate,
                                                                        int itemCount) {
    std::shared_ptr<QdActionSheet> sheet(new QdActionSheet(delegate));
    sheet->scrollView =
        std::make_shared<ui::ScrollView>(ui::Rect{0, kGridTop, kGridWidth, InitialGridHeight(itemCount)});
    sheet->scrollView->pagingEnabled = true;
    sheet->scrollView->backgroundColor = kGridColour;
    sheet->scrollView->showsHorizontalScrollIndicator = false;
    sheet->scrollView->showsVerticalScrollIndicator = false;
    sheet->scrollView->scrollEnabled = true;
    sheet->addSubview(sheet->scrollView);

    const ui::Rect grid = sheet->scrollView->frame();
    sheet->footerView = std::make_shared<ui::View>(ui::Rect{0, grid.height, grid.width, kFooterHeight});
    sheet->footerView->backgroundColor = kGridColour;
    QdActionSheet* raw = sheet.get();
    sheet->cancelButton =
        std::make_shared<ui::Button>(ui::Rect{(grid.width - kCancelWidth) / 2.0f, 0, kCancelWidth, kCancelHeight});
    sheet->cancelButton->setTitle("取  消", ui::kStateNormal);
    sheet->cancelButton->setTitleColor(ui::Color::Rgba(1, 1, 1, 1), ui::kStateNormal);
    sheet->cancelButton->setBackgroundImage(CancelPicture("btn_cancel.png"), ui::kStateNormal);
    sheet->cancelButton->setBackgroundImage(CancelPicture("btn_cancel_hover.png"), ui::kStateHighlighted);
    sheet->cancelButton->addTarget(ui::kTouchUpInside, [raw](ui::Button*) { raw->dismiss(); });
    sheet->footerView->addSubview(sheet->cancelButton);
    sheet->addSubview(sheet->footerView);

    sheet->darkScreen = std::make_shared<ui::Button>();
    sheet->darkScreen->backgroundColor = ui::Color::Rgba(0, 0, 0, 1);
    sheet->darkScreen->setAlpha(0.0f);
    sheet->darkScreen->addTarget(ui::kTouchDown, [raw](ui::Button*) { raw->dismiss(); });
    sheet->addSubview(sheet->darkScreen);
    sheet->items.reserve(size_t(itemCount > 0 ? itemCount : 0));
    return sheet;
}

QdActionSheet::QdActionSheet(QdActionSheetDelegate* delegate) : JqRotationView(ui::Rect()), IconDelegate(delegate) {}

QdActionSheet::~QdActionSheet() { IconDelegate = nullptr; }

void QdActionSheet::showInView(ui::View*) {
    setFrames();
    reloadData();
    if (ui::Screen::systemVersion() < 8.0f) transformToCurrentOrientation();
    ui::Window* window = ui::Window::AppWindow();
    if (window == nullptr) return;
    window->addSubview(shared_from_this());
    if (IconDelegate != nullptr) IconDelegate->sheetBeginPop();
    auto self = std::static_pointer_cast<QdActionSheet>(shared_from_this());
    ui::View::animate(
        kSlideSeconds, [self]() { SetOrigin(*self, 0.0f, 0.0f); },
        [self](bool) {
            self->bringSubviewToFront(self->scrollView.get());
            self->bringSubviewToFront(self->footerView.get());
            ui::View::animate(kFadeSeconds, [self]() { self->darkScreen->setAlpha(kBackdropAlpha); });
        });
}

void QdActionSheet::dismiss() { hideWithSelectedIndex(-1); }

void QdActionSheet::actionForItem(ui::TapGestureRecognizer* recognizer) {
    auto* cell = recognizer != nullptr ? dynamic_cast<QdActionSheetCell*>(recognizer->view()) : nullptr;
    if (cell != nullptr) hideWithSelectedIndex(cell->index);
}

void QdActionSheet::hideWithSelectedIndex(int index) {
    // One answer per sheet: a second tap while it slides away is not another choice.
    if (mClosing) return;
    mClosing = true;
    auto self = std::static_pointer_cast<QdActionSheet>(shared_from_this());
    ui::View::animate(
        kSlideSeconds,
        [self]() {
            const ui::Rect grid = self->scrollView->frame();
            SetOrigin(*self->scrollView, grid.x, self->bounds().height);
            SetOrigin(*self->footerView, self->footerView->frame().x, self->bounds().height + grid.height);
            self->darkScreen->setAlpha(0.0f);
        },
        [self, index](bool) {
            QdActionSheetDelegate* delegate = self->IconDelegate;
            if (delegate != nullptr) delegate->DidTapOnItemAtIndex(index);
            self->removeFromSuperview();
            if (delegate != nullptr) delegate->sheetDidDismiss();
        });
}

void QdActionSheet::setFrames() {
    const ui::Rect screen = ui::Screen::bounds();
    const float width = screen.width;
    const float height = screen.height;
    if (ui::Screen::systemVersion() >= 8.0f) {
        setFrame(ui::Rect{0, height, width, height});
    } else {
        const int32_t orientation = ui::Orientation::statusBarOrientation();
        const bool upright =
            orientation == ui::kOrientationPortrait || orientation == ui::kOrientationPortraitUpsideDown;
        setBounds(ui::Rect{0, 0, upright ? width : height, upright ? height : width});
        switch (orientation) {
            case ui::kOrientationPortrait:
                SetOrigin(*this, 0, height);
                break;
            case ui::kOrientationPortraitUpsideDown:
                SetOrigin(*this, 0, -height);
                break;
            case ui::kOrientationLandscapeRight:
                setCenter(ui::Point{1.5f * width, height / 2.0f});
                break;
            default:
                setCenter(ui::Point{-0.5f * width, height / 2.0f});
                break;
        }
    }
    const ui::Rect own = bounds();
    darkScreen->setFrame(ui::Rect{0, 0, own.width, own.height});
}

int QdActionSheet::colCount() {
    const int count = IconDelegate != nullptr ? IconDelegate->numberOfItemsInActionSheet() : 0;
    if (count <= 0) return 1;
    const float step = IconDelegate->cellSize().width + kRowSpace;
    if (!(step > 0.0f)) return 1;
    const float columns = std::floor(bounds().width / step);
    if (!(columns >= 0.0f)) return 1;
    return columns > 1000.0f ? 1000 : int(columns);
}

int QdActionSheet::maxRowCount() const {
    const int32_t orientation = ui::Orientation::statusBarOrientation();
    return orientation == ui::kOrientationPortrait || orientation == ui::kOrientationPortraitUpsideDown ? 3 : 2;
}

void QdActionSheet::reloadData() {
    for (const auto& cell : items) cell->removeFromSuperview();
    items.clear();
    if (IconDelegate == nullptr) return;
    const int count = IconDelegate->numberOfItemsInActionSheet();
    if (count < 1) return;
    const ui::Size cell = IconDelegate->cellSize();
    int cols = colCount();
    if (cols < 1) cols = 1;
    const int maxRows = maxRowCount();
    const int rows = std::min((count + cols - 1) / cols, maxRows);
    const int perPage = cols * maxRows;
    const int pages = (count + perPage - 1) / perPage;

    float gridHeight = float(rows) * (cell.height + kRowSpace);
    if (std::isnan(gridHeight)) gridHeight = 105.0f;
    const ui::Rect own = bounds();
    scrollView->setFrame(ui::Rect{0, own.height - gridHeight - kFooterHeight, own.width, gridHeight});
    const ui::Rect grid = scrollView->frame();
    footerView->setFrame(ui::Rect{footerView->frame().x, grid.y + grid.height, grid.width, kFooterHeight});
    cancelButton->setFrame(ui::Rect{(grid.width - kCancelWidth) / 2.0f, 0, kCancelWidth, kCancelHeight});
    scrollView->contentSize = ui::Size{grid.width * float(pages), grid.height};

    // Fewer cells than columns: the row moves right a little per column.
    const float extra = count < cols ? 30.0f : 0.0f;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<QdActionSheetCell> view = IconDelegate->cellForActionAtIndex(i);
        if (!view) continue;
        view->setBounds(ui::Rect{0, 0, cell.width, cell.height});
        const int page = i / perPage;
        const int k = i % perPage;
        const int column = k % cols;
        const int row = k / cols;
        view->setCenter(ui::Point{
            float(page) * grid.width + float(2 * column + 1) * grid.width / float(2 * cols) + extra * float(column),
            float(2 * row + 1) * grid.height / float(2 * rows)});
        scrollView->addSubview(view);
        view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
            [this](ui::TapGestureRecognizer* recognizer) { actionForItem(recognizer); }));
        items.push_back(view);
    }
}

void QdActionSheet::deviceOrientationChanged() {
    const int32_t before = curOrientation;
    JqRotationView::deviceOrientationChanged();
    if (ui::Orientation::statusBarOrientation() != before) dismiss();
}
