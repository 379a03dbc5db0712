// The feedback window of the table, with a page for a new report and a page that lists the earlier ones. It posts what
// the player writes; the table's model sends it and keeps the history. The running scene owns it.
#pragma once

#include "engine/scene/Layer.h"

class InputBoxLines;

namespace engine {
class Button;
class ListView;
} // namespace engine

namespace fish {

struct UI_Data_FanKuiRecord;

class FanKuiDialog : public engine::Layer {
public:
    enum Tag {
        kRoot = 10,
        kClose = 20,
        kReportTab = 100,
        kRecordTab = 101,
        kReportPanel = 110,
        kRecordPanel = 111,
        kTextFrame = 120,
        kFirstTypeBox = 121, ///< check boxes that a layout may have beside the type buttons
        kCommit = 130,
        kTextBox = 131,
        kRecordList = 140,
        kFirstTypeButton = 200,
    };

    static engine::Ref<FanKuiDialog> create() { return engine::make<FanKuiDialog>(); }
    bool init();

    /// A conversation has closed: shows the window again.
    void WriteBack() { m_root->setVisible(true); }

private:
    bool initReportPage();
    void click_close();
    void click_ChangeTag(int tab) { showContent(tab); }
    void showContent(int tab);

    void click_ChangeFankuiType(int type);
    void click_Commit() const;
    int reportType() const;
    void NewFanKuiSuccess() { reloadFanKui(true); }
    void reloadFanKui(bool clear);

    void reloadRecord();
    void addRecordRow(int opinionId, const std::vector<UI_Data_FanKuiRecord>& records);
    void click_menuProblem(int opinionId);

    int m_currentTab = 0;
    int m_highlightedType = 0;
    engine::Node* m_root = nullptr;
    engine::Node* m_reportPanel = nullptr;
    engine::Node* m_recordPanel = nullptr;
    InputBoxLines* m_textBox = nullptr;
    engine::ListView* m_recordList = nullptr;
};

} // namespace fish
