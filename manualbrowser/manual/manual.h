#pragma once

// The technical manual as the browser knows it: its 96 topics, each with the
// manual page it begins on, and the 16 documents that carry its pages. Plain
// data, QtCore only.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace manualbrowser {

inline constexpr int TopicCount = 96;
inline constexpr int TopicSlots = 121;
inline constexpr int DocumentCount = 16;

// The topic texts: "P-", the page ("i" for the index page), blanks and the
// title; subtopics carry more blanks so that they stand indented. Slots 0 to
// 95 hold the topics, the rest stay empty.
using TopicArray = std::array<QString, TopicSlots>;
TopicArray FillManualTopics();

// One of the 16 documents, in the order of its label (Label1(0) to
// Label1(15)): the left column top to bottom, then the right one.
struct ManualDocument {
    int label = 0;          // index of its label, 0..15
    int control = 0;        // n of the control Documentn, 1..16
    QString caption;        // the label's caption, blanks included
    int firstPage = 0;      // manual page of its first page (0 for the index page)
    int lastPage = 0;
    int firstTopic = 0;
    int lastTopic = 0;
    QString source;         // base name of its text source and of its PDF
    int pageCount() const { return lastPage - firstPage + 1; }
    int column() const { return label < 8 ? 0 : 1; }
    int row() const { return label % 8; }
};

// The documents by label index.
const QList<ManualDocument> &manualDocuments();

// The document (by label index) that holds a topic; nothing for an index
// outside 0..95 (no selection).
std::optional<int> documentOfTopic(int topic);

// Whether a topic is the first topic of its document.
bool isFirstTopic(int topic);

// The manual page a topic text names: "P-12      Establish Area Index" ->
// 12, "P-i   INDEX OF CONTENTS" -> 0 (the index page); nothing when the text
// does not start with a page.
std::optional<int> topicPage(const QString &topicText);

// The page of a document, 0-based, on which a topic begins.
int pageInDocument(int topic);

// The program's texts.
inline constexpr const char *WindowCaption = "Technology behind KAVRO for OHLs, Cables and Transformers";
inline constexpr const char *StartPanelText = "Technology behind Kavro & User's Manual";
inline constexpr const char *MakerPanelText = "Kavro Technology, the engineering suite's manual";
inline constexpr const char *NoteText =
    "The contents of the 'Technology behind the KAVRO Software' is Listed hereunder indicating page number "
    "before it. Select required topic. The related Acrobat Document will be highlighted. Double click to "
    "reach the topic.";
inline constexpr const char *ReadPanelPrefix = "Double Click the highlighted rectangle to read contents of ";
inline constexpr const char *FirstTopicWarning =
    "Double Click the Highlighted 'Acrobat Document' to view the contents.";

}  // namespace manualbrowser
