#pragma once

#include <memory>
#include <vector>

#include "JqRotationView.h"
#include "UIControls.h"

class QdActionSheetCell;

// What the icon sheet asks of its user and tells it.
class QdActionSheetDelegate {
public:
    virtual ~QdActionSheetDelegate() = default;
    virtual int numberOfItemsInActionSheet() = 0;
    virtual std::shared_ptr<QdActionSheetCell> cellForActionAtIndex(int index) = 0;
    // After the sheet slid away: the tapped cell's index, or -1 when the sheet was cancelled.
    virtual void DidTapOnItemAtIndex(int index) = 0;
    // The size of every cell, in points.
    virtual ui::Size cellSize() = 0;
    virtual void sheetBeginPop() {}
    virtual void sheetDidDismiss() {}
};

// One cell of the sheet: a 70 x 70 point view with a 57-point icon and a title under it.
class QdActionSheetCell : public ui::View {
public:
    QdActionSheetCell();

    std::shared_ptr<ui::ImageView> iconView;
    std::shared_ptr<ui::Label> titleLabel;
    int index = 0;
};

// A sheet of icon cells that slides up from the bottom of the screen over a dimmed backdrop: a
// paging grid above a wide cancel button. It goes onto the app window when shown, which holds it
// until it closes; turning the device closes it as cancelled. Sizes in points. Main thread.
class QdActionSheet : public JqRotationView {
public:
    // The grid's height for n cells before it is filled: 105, 210 for 4 to 6, 315 for 7 or more.
    static float InitialGridHeight(int itemCount);

    // An empty sheet for delegate (not owned; it must outlive the shown sheet) and itemCount cells;
    // the grid is filled when it is shown.
    static std::shared_ptr<QdActionSheet> initwithIconSheetDelegate(QdActionSheetDelegate* delegate, int itemCount);
    ~QdActionSheet() override;

    // view is not used: the sheet always goes onto the app window.
    void showInView(ui::View* view);
    // Closes as cancelled (-1).
    void dismiss();
    // A cell's tap: closes with its index.
    void actionForItem(ui::TapGestureRecognizer* recognizer);
    // Slides the grid and the footer away and fades the backdrop, then tells the delegate index.
    void hideWithSelectedIndex(int index);
    void reloadData();
    // The sheet's place before it slides in: the screen's size, just below the screen.
    void setFrames() override;
    int colCount();
    int maxRowCount() const;
    void deviceOrientationChanged() override;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::vector<std::shared_ptr<QdActionSheetCell>> items;
    QdActionSheetDelegate* IconDelegate = nullptr;  // not owned
    std::shared_ptr<ui::Button> darkScreen;
    std::shared_ptr<ui::View> footerView;
    std::shared_ptr<ui::Button> cancelButton;

private:
    explicit QdActionSheet(QdActionSheetDelegate* delegate);

    bool mClosing = false;
};
