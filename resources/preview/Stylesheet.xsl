<?xml version="1.0" encoding="UTF-8"?>
<!-- The web preview of a request: the request's kind and company name, then every
     section under its number and title (taken from the section's own "rovat" and
     "fejléc" attributes, which the request model writes on every section), and below
     each the filled elements, labelled by their names split into words or, where a name
     is no text for a reader, by the paper's caption; switches read "Igen" or "Nem". Elements are
     matched by local name, so the form's namespace does not matter. This is the
     program's own rendering, not the registry's form. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"
              doctype-system="about:legacy-compat"/>

  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖŐÚÜŰ'"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyzáéíóöőúüű'"/>

  <xsl:variable name="request" select="/*/*[contains(local-name(), 'Kérelem') or contains(local-name(), 'kérelem')][1]"/>
  <xsl:variable name="kind">
    <xsl:choose>
      <xsl:when test="local-name($request) = 'CégbejegyzésiKérelem'">Cégbejegyzési kérelem</xsl:when>
      <xsl:when test="local-name($request) = 'VáltozásbejegyzésiKérelem'">Változásbejegyzési kérelem</xsl:when>
      <xsl:when test="local-name($request) = 'NévfoglalásiKérelem'">Névfoglalási kérelem</xsl:when>
      <xsl:otherwise>Kérelem</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="company"
                select="normalize-space(($request/*[local-name() = 'Adatlap']/*[local-name() = 'Név'] | $request//*[@rovat = '2']//*[local-name() = 'Név'] | $request//*[local-name() = 'Névfoglalás']/*[local-name() = 'Név'])[normalize-space()][1])"/>

  <xsl:template match="/">
    <html lang="hu">
      <head>
        <title>
          <xsl:value-of select="$kind"/>
          <xsl:if test="$company != ''"> – <xsl:value-of select="$company"/></xsl:if>
        </title>
        <style>
          body { font-family: sans-serif; margin: 2em auto; max-width: 60em; color: #222; }
          h1 { font-size: 1.6em; margin-bottom: 0.2em; }
          .cegnev { font-size: 1.3em; font-weight: bold; margin: 0 0 0.6em 0; }
          .megjegyzes { color: #666; font-size: 0.9em; border-bottom: 1px solid #ccc; padding-bottom: 0.8em; }
          h2 { font-size: 1.3em; margin-top: 1.4em; border-bottom: 2px solid #9ab; }
          h3 { font-size: 1.1em; margin: 1.2em 0 0.4em 0; background: #eef3f7; padding: 0.2em 0.4em; }
          .csoport { margin: 0.3em 0 0.3em 1.2em; }
          .csoportnev { font-weight: bold; color: #456; }
          .adat { margin: 0.1em 0 0.1em 1.2em; }
          .cimke { color: #555; }
          .ures { color: #999; font-style: italic; margin-left: 1.2em; }
          .torolve { color: #a33; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$kind"/></h1>
        <xsl:if test="$company != ''">
          <p class="cegnev"><xsl:value-of select="$company"/></p>
        </xsl:if>
        <p class="megjegyzes">A Tarvello saját előnézete a kérelem adatairól; nem a cégbírósági nyomtatvány képe.</p>
        <xsl:apply-templates select="/*/*"/>
      </body>
    </html>
  </xsl:template>

  <!-- A section: always shown, with its number and title. -->
  <xsl:template match="*[@fejléc or @rovat]" priority="2">
    <div class="rovat">
      <h3>
        <xsl:if test="normalize-space(@rovat) != ''">
          <xsl:value-of select="normalize-space(@rovat)"/>
          <xsl:text>. rovat</xsl:text>
          <xsl:if test="normalize-space(@fejléc) != ''"><xsl:text>: </xsl:text></xsl:if>
        </xsl:if>
        <xsl:value-of select="normalize-space(@fejléc)"/>
        <xsl:if test="normalize-space(@fejléc) = '' and normalize-space(@rovat) = ''">
          <xsl:call-template name="label"/>
        </xsl:if>
      </h3>
      <xsl:choose>
        <xsl:when test=".//text()[normalize-space()]">
          <xsl:apply-templates select="*"/>
        </xsl:when>
        <xsl:otherwise><p class="ures">Nincs kitöltve.</p></xsl:otherwise>
      </xsl:choose>
    </div>
  </xsl:template>

  <!-- A part that holds sections: a heading of its own. -->
  <xsl:template match="*[.//*[@fejléc or @rovat]]" priority="1">
    <h2><xsl:call-template name="label"/></h2>
    <xsl:apply-templates select="*"/>
  </xsl:template>

  <!-- Any other element: left out when it holds no value. -->
  <xsl:template match="*">
    <xsl:if test=".//text()[normalize-space()]">
      <xsl:choose>
        <xsl:when test="*">
          <div class="csoport">
            <div class="csoportnev">
              <xsl:call-template name="label"/>
              <xsl:if test="@Törölve = 'true'"> <span class="torolve"> (törölve)</span></xsl:if>
            </div>
            <xsl:apply-templates select="*"/>
          </div>
        </xsl:when>
        <xsl:otherwise>
          <div class="adat">
            <span class="cimke"><xsl:call-template name="label"/>: </span>
            <span class="ertek"><xsl:call-template name="value"/></span>
          </div>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:if>
  </xsl:template>

  <!-- A value as the paper shows it: a switch as "Igen" or "Nem", a ticked box of the
       paper (an element with a caption below) as "Igen", anything else as it stands. -->
  <xsl:template name="value">
    <xsl:variable name="v" select="normalize-space(.)"/>
    <xsl:variable name="caption">
      <xsl:call-template name="caption">
        <xsl:with-param name="name" select="local-name()"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="$v = 'true' or $v = 'igen'">Igen</xsl:when>
      <xsl:when test="$v = 'false' or $v = 'nem'">Nem</xsl:when>
      <xsl:when test="string($caption) != ''">Igen</xsl:when>
      <xsl:otherwise><xsl:value-of select="."/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The paper's caption of an element whose name is no text for a reader: the tick
       boxes of the tax declarations. Empty for every other name. -->
  <xsl:template name="caption">
    <xsl:param name="name"/>
    <xsl:choose>
      <xsl:when test="$name = 'i-pont'">A kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló 2012. évi CXLVII. törvény 19. § (9) bekezdése alapján bejelentkezünk a kisvállalati adó hatálya alá</xsl:when>
      <xsl:when test="$name = 'm-pont-1'">A társasági adó fizetési kötelezettségünket az adóévben amerikai dollárban teljesítjük. (USD)</xsl:when>
      <xsl:when test="$name = 'm-pont-2'">A társasági adó fizetési kötelezettségünket az adóévben euróban teljesítjük. (EUR)</xsl:when>
      <xsl:when test="$name = 'g-pont-1'">Az Áfa tv. 89/A §-ában meghatározott adóraktár üzemeltetőjeként járunk el.</xsl:when>
      <xsl:when test="$name = 'g-pont-2'">Az Áfa tv. 96. §-a szerinti közvetett vámjogi képviselőként járunk el.</xsl:when>
      <xsl:when test="$name = 'b-pont-1'">Az áfafizetési kötelezettséget az általános szabályok alapján állapítjuk meg.</xsl:when>
      <xsl:when test="$name = 'b-pont-G'">Viszonteladóként ezen tevékenységünkre az Áfa tv. XVI/2. alfejezetének rendelkezéseit alkalmazzuk.</xsl:when>
      <xsl:when test="$name = 'b-pont-H'">Viszonteladóként ezen tevékenységünk egészére nem alkalmazzuk az Áfa tv. XVI/2. alfejezetének rendelkezéseit.</xsl:when>
      <xsl:when test="$name = 'b-pont-I'">Az adó összegének megállapítása érdekében a globális nyilvántartáson alapuló módszert alkalmazzuk.</xsl:when>
      <xsl:when test="$name = 'b-pont-J'">Műalkotásnak, gyűjteménydarabnak, vagy régiségnek a viszonteladó általi közvetlen importja esetében, illetve műalkotás annak alkotójától, vagy az alkotó jogutódjától történő közvetlen beszerzése esetében a termék értékesítésének adóalapját az Áfa tv. 217. §-a alapján állapítjuk meg.</xsl:when>
      <xsl:when test="$name = 'b-pont-K'">Az áfafizetési kötelezettséget a nyilvános árverés szervezőjére vonatkozó különös szabályok alapján állapítjuk meg.</xsl:when>
      <xsl:when test="$name = 'b-pont-L'">Az áfafizetési kötelezettséget az utazásszervezési szolgáltatásra vonatkozó egyedi nyilvántartáson alapuló módszer alapján állapítjuk meg.</xsl:when>
      <xsl:when test="$name = 'b-pont-M'">Befektetési arany más adóalany részére történő értékesítését adókötelessé tesszük.</xsl:when>
      <xsl:when test="$name = 'b-pont-R'">Befektetési aranyat értékesítő fél nevében és javára folytatott közvetítői tevékenységünket adókötelessé tesszük.</xsl:when>
      <xsl:when test="$name = 'b-pont-N'">Az áfafizetési kötelezettséget a mezőgazdasági kompenzációs rendszer helyett az általános áfa-fizetési szabályok szerint állapítjuk meg.</xsl:when>
      <xsl:when test="$name = 'b-pont-S'">A lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbeadása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.</xsl:when>
      <xsl:when test="$name = 'b-pont-T'">A lakóingatlannak minősülő és lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbe adása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.</xsl:when>
      <xsl:when test="$name = 'b-pont-V'">A lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységükre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.</xsl:when>
      <xsl:when test="$name = 'b-pont-P'">A lakóingatlannak minősülő és a lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységünkre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.</xsl:when>
      <xsl:when test="$name = 'c-pont-6'">Kizárólag közérdekű, vagy egyéb sajátos jellegére tekintettel adómentes tevékenységet folytatunk.</xsl:when>
      <xsl:when test="$name = 'c-pont-2'">Alanyi adómentességet választunk.</xsl:when>
      <xsl:when test="$name = 'c-pont-7'">Az Áfa tv. XIV. fejezete alapján mezőgazdasági tevékenységnek minősülő tevékenységet folytatunk és a kompenzációs felár megtéríttetésére tartunk igényt.</xsl:when>
      <xsl:when test="$name = 'c-pont-8'">Mezőgazdasági kompenzációs rendszer mellett alanyi adómentességet választunk.</xsl:when>
      <xsl:when test="$name = 'c-pont-5'">Lemondunk a mezőgazdasági kompenzációs rendszer alkalmazásáról, és alanyi adómentességet választunk.</xsl:when>
      <xsl:when test="$name = 'j-pont'">Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a szolgáltatást igénybevevő nem adóalany letelepedési helye (lakóhelye vagy szokásos tartózkodási helye) vagy a termék rendeltetés helye szerinti adózást alkalmazzuk.</xsl:when>
      <xsl:when test="$name = 'j-pont-2'">Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget meghaladta.</xsl:when>
      <xsl:when test="$name = 'e-pont-1'">Kereskedelmi kapcsolatot kívánunk létesíteni az EK más tagállamában illetőséggel bíró adóalannyal.</xsl:when>
      <xsl:when test="$name = 'e-pont-8'">Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget meghaladja.</xsl:when>
      <xsl:when test="$name = 'e-pont-9'">Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a belföldi áfafizetési kötelezettséget választjuk.</xsl:when>
      <xsl:when test="$name = 'e-pont-7'">Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak minősülünk, közösségi adószámmal nem rendelkezünk és az EK más tagállamában illetősséggel bíró adóalanynak szolgáltatást nyújtunk, illetve tőle szolgáltatást igénybe veszünk.</xsl:when>
      <xsl:when test="$name = 'k-pont-1'">Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az MNB által hivatalosan közzétett árfolyamot alkalmazzuk.</xsl:when>
      <xsl:when test="$name = 'k-pont-2'">Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az EKB által hivatalosan közzétett árfolyamot alkalmazzuk.</xsl:when>
      <xsl:when test="$name = 'f-pont-penzforgalom'">Az Áfa-törvény XIII/A. fejezete szerinti pénzforgalmi elszámolást választjuk.</xsl:when>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="label">
    <xsl:variable name="caption">
      <xsl:call-template name="caption">
        <xsl:with-param name="name" select="local-name()"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="string($caption) != ''">
        <xsl:value-of select="$caption"/>
      </xsl:when>
      <xsl:when test="local-name() = 'Alrovat' and normalize-space(@sorszám) != ''">
        <xsl:value-of select="normalize-space(@sorszám)"/>
        <xsl:text>. alrovat</xsl:text>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="words">
          <xsl:with-param name="name" select="local-name()"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- "SzületésiIdő" becomes "Születési idő", "Alrovat_09_01" "Alrovat 09 01". -->
  <xsl:template name="words">
    <xsl:param name="name"/>
    <xsl:param name="prev" select="''"/>
    <xsl:if test="$name != ''">
      <xsl:variable name="c" select="substring($name, 1, 1)"/>
      <xsl:choose>
        <xsl:when test="$c = '_'"><xsl:text> </xsl:text></xsl:when>
        <xsl:when test="$prev != '' and contains($upper, $c) and contains($lower, $prev)">
          <xsl:text> </xsl:text>
          <xsl:value-of select="translate($c, $upper, $lower)"/>
        </xsl:when>
        <!-- The last capital of a run that starts a word: "AHonlapon" is "a honlapon",
             "EUIDNélkül" "EUID nélkül". -->
        <xsl:when test="$prev != '' and contains($upper, $c) and contains($upper, $prev)
                        and substring($name, 2, 1) != '' and contains($lower, substring($name, 2, 1))">
          <xsl:text> </xsl:text>
          <xsl:value-of select="translate($c, $upper, $lower)"/>
        </xsl:when>
        <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
      </xsl:choose>
      <xsl:call-template name="words">
        <xsl:with-param name="name" select="substring($name, 2)"/>
        <xsl:with-param name="prev" select="$c"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
