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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LeaveItem();
};

} // namespace slc
