#pragma once
// An editable combo box that offers items but never completes or matches what the user types.
#include <QComboBox>

namespace slc {

class ModelComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ModelComboBox(QWidget *parent = nullptr);

    // The chosen item's index, or -1 once the user has typed into the text.
    int ItemIndex() const { return currentIndex(); }
    QString Text() const { return currentText(); }
    // Every row of the opened list is this many pixels high.
    void SetItemHeight(int height);

    // The opened list is as wide as its longest item needs.
    void showPopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LeaveItem();
    // A text longer than the box shows its beginning, where a model's name begins.
    void ShowBeginning();
};

} // namespace slc
