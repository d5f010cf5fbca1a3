#pragma once

// The members' chapters of a model contract: for each company type the list of its
// members, partners or shareholders, each a natural person or a firm with its
// representative; the sole proprietor of an Ec. Every chapter tells when a member's name
// changes or a member comes or goes (TagChange), so that the signatures follow.

#include "contract/view/USZMChapterTables.h"
#include "contract/view/Utv4SZM_felugyelobizottsag.h"

#include <QMetaObject>
#include <QPointer>

#include <vector>

namespace tv {
class TtvEdit;
}

namespace tv::contract::view {

// The edits that name a member in one of its rows: the natural person's, the
// representative's and the firm's name; those the row lacks are left out.
std::vector<TtvEdit *> SZMMemberNameEdits(QWidget *Row);

// The single-member Kft's member: as the Kft's, with no number.
class TtvSZMRS_tag_egysz_kft : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tag_egysz_kft)
    explicit TtvSZMRS_tag_egysz_kft(QWidget *AOwner = nullptr);
};

// A member of a Kkt: entered by its own tab stop, its first control takes the caret.
class TtvSZMRS_tag_kkt : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tag_kkt)
    explicit TtvSZMRS_tag_kkt(QWidget *AOwner = nullptr);

protected:
    void DoEnter() override;
};

// A shareholder of a Zrt, numbered as the Kkt's members.
class TtvSZMRS_tag_zrt : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tag_zrt)
    explicit TtvSZMRS_tag_zrt(QWidget *AOwner = nullptr);

protected:
    void DoEnter() override;
};

class TtvSZMRS_tarsasag_beltagja_bt : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_beltagja_bt)
    explicit TtvSZMRS_tarsasag_beltagja_bt(QWidget *AOwner = nullptr);
};

class TtvSZMRS_tarsasag_kultagja_bt : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_kultagja_bt)
    explicit TtvSZMRS_tarsasag_kultagja_bt(QWidget *AOwner = nullptr);
};

// A chapter with one row per entry of its members' section. A section of the
// multi-member types that holds one entry is continued to two when the chapter is bound.
class TtvSZMMembersChapter : public TtvSZMTablePanel, public ISZMTagChangeSource
{
    Q_OBJECT

public:
    TtvSZMMembersChapter(QWidget *AOwner, TtvPanelTable Rows, QSize Size, bool ContinuesToTwo,
                         bool Numbered = true);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Each name edit of every row tells Handler, through one connection whose context is
    // Context (the listener: gone, it hears nothing); rows that come later are told too.
    void SetTagChange(QObject *Context, TTagChange Handler) override;
    TtvRepeatStripeContainer *Members() const;

protected:
    // The rows' container is bound to the section itself, found from its parent.
    TtvNodeHandler *BindingRoot() const override;

private:
    void StripesChanged();
    void HookRows();
    void Tell(QObject *Sender);

    bool FContinuesToTwo;
    bool FNumbered;
    TTagChange FTagChange;
    QPointer<QObject> FContext;
    bool FHasContext = false;
    std::vector<QMetaObject::Connection> FHooks;
    // A row was taken away before its entry: the chapter tells once the entry has gone.
    bool FTellAfterRemoval = false;
    int FRowCount = 0;
};

#define TV_SZM_MEMBERS_CHAPTER(T)                                                                            \
    class T : public TtvSZMMembersChapter                                                                    \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_MEMBERS_CHAPTER(TtvSZM_tagok_adatai_kft)
TV_SZM_MEMBERS_CHAPTER(TtvSZM_tagok_adatai_egysz_kft)
TV_SZM_MEMBERS_CHAPTER(TtvSZM_tagok_adatai_kkt)
TV_SZM_MEMBERS_CHAPTER(TtvSZM_tagok_adatai_zrt)
TV_SZM_MEMBERS_CHAPTER(TtvSZM_tagok_adatai_egysz_zrt)
TV_SZM_MEMBERS_CHAPTER(TtvSZM_tarsasag_beltagja_bt)
TV_SZM_MEMBERS_CHAPTER(TtvSZM_tarsasag_kultagja_bt)

#undef TV_SZM_MEMBERS_CHAPTER

// The sole member of an Ec: name, mother's birth name, home, and the sole trader's
// register number. Its name edit tells of a change.
class TtvSZM_tag_adatai_ec : public TtvSZMTablePanel, public ISZMTagChangeSource
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_tag_adatai_ec)
    explicit TtvSZM_tag_adatai_ec(QWidget *AOwner = nullptr);
    void SetTagChange(QObject *Context, TTagChange Handler) override;

private:
    QMetaObject::Connection FHook;
};

const std::vector<TtvStripeClass> &SZMMemberClasses();

} // namespace tv::contract::view
