#!/usr/bin/env python3
"""Writes the printed VAT-7 / VAT-7K forms: renderer-markup templates and their style sheets.

    tools/gen_vat7_templates.py OUTPUT_FOLDER

The build writes them into its own folder and compiles them in. Each form version is one layout
table below (rows of the form from top to bottom, page by page); the engine places the rows on
one grid, so the monthly and the quarterly template of a version come from the same table and
differ only in the form symbol, the period field, the legal basis, the filer and the page corner.
Every field value is a placeholder "#key#" that the program fills. Files are UTF-8 without a
byte-order mark, lines end in CR LF, the last line without one. LG_LAYOUT_DEBUG=1
prints where each page ends; a page that runs into its corner boxes stops the tool.
"""
import os
import sys

# The grid (millimetres).
FORM_WIDTH = 174
RIGHT = 173  # right edge of the rules, sections and fields
ROW = 7.5  # rows overlap by 0.25 mm
FIELD = 7.75
CAPTION_LEFT, CAPTION_WIDTH = 7, 73.25
SUB_LEFT, SUB_WIDTH = 14, 66.25
COL1, COL2, COL_WIDTH = 80, 126.25, 46.75
CELL = 4
SMALL_LINE = 2.75

STYLE_CLASSES = [
    ('h1', 'fontsize="4.5mm" fontbold="on" position="absolute" transparent="on"'),
    ('h2', 'fontsize="{h2}" fontbold="on" position="absolute" transparent="on"'),
    ('h3', 'fontsize="{h2}" fontbold="off" position="absolute" transparent="on"'),
    ('smalltext', 'fontsize="2mm" fontbold="off" position="absolute" transparent="on"'),
    ('toptext', 'fontsize="{top}" fontbold="off" position="absolute" transparent="on"'),
    ('editablefld', 'fontsize="3mm" fontbold="off" position="absolute" border="0.1mm" '
     'padding="1mm" height="7.75mm" bcgcolor="white"'),
    ('fixedfld', 'fontsize="2.2mm" fontbold="off" position="absolute" border="0.1mm" '
     'padding="1mm" height="7.75mm" bcgcolor="ltgray"'),
    ('fldheader', 'fontsize="1.9mm" position="absolute" transparent="on" left="1mm" top="0.5mm"'),
    ('edittableheader', 'fontsize="2mm" position="absolute" top="0.25mm" left="1mm" '
     'textalign="center"'),
    ('fldtext', 'position="absolute" width="100%" height="1ln" left="1mm" top="3mm"'),
    ('rightfldtext', 'position="absolute" width="100%" height="1ln" left="-1mm" top="3mm" '
     'textalign="right" negativecoordinatesmode="crossing"'),
    ('hr', 'position="absolute" width="173mm" height="1.5mm" bcgcolor="white" '
     'border-top="0.4mm" border-bottom="0.4mm" border-left="0.1mm" border-right="0.1mm"'),
    ('hr_top', 'position="absolute" width="173mm" height="1mm" bcgcolor="white" '
     'border-top="0.4mm"'),
    # The renderer calls the pen width of a shape "pensize".
    ('checkbox', 'position="absolute" width="4mm" height="4mm" top="3.5mm" x1="0mm" y1="0mm" '
     'x2="3mm" y2="3mm" pensize="0.2mm"'),
    ('checkboxtext', 'fontsize="3mm" position="absolute" top="3.5mm"'),
    ('checkboxcaption', 'fontsize="2.2mm" fontbold="off" position="absolute" top="4.25mm"'),
    ('fillgrid', 'position="absolute" top="6.25mm" width="4mm" height="1mm" '
     'border-left="0.1mm" border-right="0.1mm" border-bottom="0.1mm"'),
    ('fillgridtext', 'fontsize="3mm" position="absolute" top="3.5mm"'),
    ('sep', 'position="absolute" top="5.75mm" width="1mm" height="1mm" border-bottom="0.1mm"'),
]


def mm(value):
    text = ('%.2f' % value).rstrip('0').rstrip('.')
    return (text if text != '-0' else '0') + 'mm'


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace(
        '"', '&quot;')


def caption_font(text, width):
    """The largest caption size whose text fits the 7.75 mm box (2.2 mm as a rule)."""
    room = width - 2.2
    for size, lines in ((2.2, 2), (2.0, 2), (1.8, 2), (1.6, 3)):
        if len(text) * 0.5 * size <= lines * room * 0.92:
            return size
    raise SystemExit('caption too long for its box: ' + text)


class Form:
    """One template being written: the lines, the current top, the section background."""

    def __init__(self, version, quarterly):
        self.v = version
        self.q = quarterly
        self.lines = []
        self.y = 0.0
        self.page = 1
        self.background = None

    # -- small pieces ------------------------------------------------------------------------
    def add(self, line):
        self.lines.append(line)

    def div(self, cls, left, top, width=None, text='', extra=''):
        """A box of a style class; without a width it keeps the class's."""
        size = '' if width is None else ' width="%s"' % mm(width)
        attrs = 'class="%s" left="%s" top="%s"%s%s' % (cls, mm(left), mm(top), size, extra)
        if text:
            return '<div %s>%s</div>' % (attrs, esc(text))
        return '<div %s />' % attrs

    def key(self, number):
        """The placeholder key of a printed field number ("4.1" keeps its cell)."""
        head, _, cell = str(number).partition('.')
        n = int(head)
        if self.v['oldest'] and n >= 10:
            n += 10
        return str(n) + ('.' + cell if cell else '')

    def text(self, cls, number, left=None):
        at = '' if left is None else ' left="%s"' % mm(left)
        return '<text class="%s" name="%s"%s>#%s#</text>' % (cls, number, at, self.key(number))

    def box(self, cls, left, top, width, header, height=None):
        extra = '' if height is None else ' height="%s"' % mm(height)
        head = '<div class="fldheader">%s</div>' % esc(header) if header else ''
        return '<div class="%s" left="%s" top="%s" width="%s"%s>%s' % (
            cls, mm(left), mm(top), mm(width), extra, head)

    def field(self, cls, left, top, width, header, parts, height=None):
        """A field box: parts are (before, placeholder) pairs; placeholders stand one a line."""
        line = self.box(cls, left, top, width, header, height)
        for before, placeholder in parts:
            line += before
            if placeholder:
                self.add(line)
                line = placeholder
        self.add(line + '</div>')

    # -- sections ----------------------------------------------------------------------------
    def start_background(self):
        self.background = (len(self.lines), self.y)

    def end_background(self):
        if self.background:
            index, top = self.background
            self.lines.insert(index, '<div left="0mm" top="%s" width="%s" height="%s" '
                              'position="absolute" border="0.1mm" bcgcolor="ltgray" />' % (
                                  mm(top), mm(RIGHT), mm(self.y - top + 0.25)))
            self.background = None

    def section(self, title, note=None, note_beside=False):
        self.end_background()
        self.y += 0.75
        self.add(self.div('hr', 0, self.y))
        self.add(self.div('h2', 1, self.y + 1.75, RIGHT - 2, title))
        if note and note_beside:
            self.add(self.div('smalltext', 78, self.y + 2.75, RIGHT - 79, note))
        self.y += 6.25
        self.start_background()
        if note and not note_beside:
            self.add(self.div('smalltext', 2, self.y + 0.25, RIGHT - 4, note))
            self.y += SMALL_LINE

    def subsection(self, title):
        self.add(self.div('h3', 1, self.y + 0.5, RIGHT - 2, title))
        self.y += 5

    def small(self, texts, left=0, step=SMALL_LINE):
        for text in texts:
            self.add(self.div('smalltext', left + 1, self.y, RIGHT - left - 2, text))
            self.y += step

    # -- rows of the tables ------------------------------------------------------------------
    def heads(self, first, second):
        for left, text in ((COL1, first), (COL2, second)):
            self.add('<div class="fixedfld" left="%s" top="%s" width="%s" height="5mm">'
                     '<div class="edittableheader" width="%s">%s</div></div>' % (
                         mm(left), mm(self.y), mm(COL_WIDTH), mm(COL_WIDTH - 2), esc(text)))
        self.y += 5

    def amount(self, left, number):
        self.field('editablefld', left, self.y, COL_WIDTH, '%s.' % number,
                   [('', self.text('rightfldtext', number))])

    def row(self, caption, net=None, tax=None, sub=False, wide=CAPTION_WIDTH + COL_WIDTH - 0.5):
        """A table row: a caption and its amounts; a row without a net amount spans both
        caption and net column, a row without a tax amount gets a grey filler."""
        if net is None:
            left, width = CAPTION_LEFT, wide
        else:
            left, width = (SUB_LEFT, SUB_WIDTH) if sub else (CAPTION_LEFT, CAPTION_WIDTH)
        size = caption_font(caption, width)
        extra = '' if size == 2.2 else ' fontsize="%s"' % mm(size)
        self.add(self.div('fixedfld', left, self.y, width, caption, extra))
        if net is not None:
            self.amount(COL1, net)
        if tax is not None:
            self.amount(COL2, tax)
        else:
            self.add(self.div('fixedfld', COL2, self.y, COL_WIDTH))
        self.y += ROW

    def text_field(self, number, caption, left=CAPTION_LEFT, width=RIGHT - CAPTION_LEFT):
        self.field('editablefld', left, self.y, width, '%s. %s' % (number, caption),
                   [('', self.text('fldtext', number))])

    def grey_field(self, number, caption, left, width, height=None):
        self.add(self.box('fixedfld', left, self.y, width, '%s. %s' % (number, caption), height) +
                 '</div>')

    def checks(self, number, caption, options, keys, left=CAPTION_LEFT, width=RIGHT - CAPTION_LEFT):
        """Checkboxes at x: the square, the mark at x + 0.5, the caption at x + 4."""
        parts = []
        for (x, label), k in zip(options, keys):
            parts.append(('<rect class="checkbox" left="%s" />' % mm(x),
                          self.text('checkboxtext', k, x + 0.5)))
            parts.append(('<div class="checkboxcaption" left="%s">%s</div>' % (mm(x + 4),
                                                                               esc(label)), None))
        self.field('editablefld', left, self.y, width, '%s. %s' % (number, caption), parts)

    def yes_no(self, number, caption, x=110, width=RIGHT - CAPTION_LEFT, advance=True):
        self.checks(number, caption, [(x, '1. tak'), (x + 25, '2. nie')],
                    ['%s.1' % number, '%s.2' % number], width=width)
        if advance:
            self.y += ROW

    def cells(self, number, count, x=3, seps=(), grey=False, left=0, width=None, caption=''):
        """Digit cells from x with a pitch of 4 mm, each its grid and its text 1 mm further in;
        after the cells counted in seps a 1 mm dash stands in a 2 mm gap."""
        names = [str(number)] if count == 1 else ['%s.%d' % (number, i + 1) for i in range(count)]
        grid = ''
        texts = []
        at = x
        for i, name in enumerate(names):
            grid += '<div class="fillgrid" left="%s" />' % mm(at)
            texts.append(('', self.text('fillgridtext', name, at + 1)))
            at += CELL
            if i + 1 in seps:
                grid += '<div class="sep" left="%s" />' % mm(at + 0.5)
                at += 2
        self.field('fixedfld' if grey else 'editablefld', left, self.y, width,
                   '%s. %s' % (number, caption), [(grid, None)] + texts)

    # -- page frame --------------------------------------------------------------------------
    def begin_page(self):
        self.add('<div width="100%" height="100%">')
        self.add('<div width="%s" height="%s" align="center" valign="middle">' % (
            mm(FORM_WIDTH), mm(self.v['height'])))
        self.y = 0
        if self.v['poltax']:
            self.add(self.div('h3', 0, 0, 20, 'POLTAX'))
        notice_left = 22 if self.v['poltax'] else 0
        line = 2.5 if self.v['number'] == 18 else 1.95
        for i, text in enumerate(self.v['notice']):
            self.add(self.div('toptext', notice_left, i * line, RIGHT - notice_left, text))
        self.y = max(5.5, len(self.v['notice']) * line + 0.4)
        self.add(self.div('hr_top', 0, self.y))
        self.y += 1.5

    def corner(self):
        top = self.v['height'] - 5.5
        symbol = 'VAT-7K' if self.q else 'VAT-7'
        number = self.v['quarterly'] if self.q else self.v['number']
        corner = ('<div left="%s" top="%s" width="%s" height="5.5mm" position="absolute" '
                  'border="0.1mm"><div left="1mm" top="1mm" position="absolute" fontsize="3mm" '
                  'fontbold="on">%s</div><div left="%s" top="1.5mm" position="absolute" '
                  'fontsize="2.2mm">%s</div></div>')
        self.add(corner % (mm(RIGHT - 37), mm(top), mm(25), symbol, mm(15), '(%s)' % number))
        self.add(corner % (mm(RIGHT - 12), mm(top), mm(12), self.page, mm(3.5), '/2'))

    def end_page(self, last):
        self.end_background()
        if self.y > self.v['height'] - 6:
            raise SystemExit('%s page %d runs %.2f mm past its corner' % (
                self.v['number'], self.page, self.y - self.v['height'] + 6))
        if os.environ.get('LG_LAYOUT_DEBUG'):
            print('%s page %d ends at %.2f of %s' % (self.v['number'], self.page, self.y,
                                                      self.v['height']))
        self.corner()
        self.add('</div>')
        self.add('</div>' if last else '</div><pagebreak />')
        self.page += 1


# -- the parts every version shares, with its own numbers and wording ---------------------------
def head(f):
    v = f.v
    f.begin_page()
    f.cells(1, 10, x=3, left=0, width=62, caption='Identyfikator podatkowy NIP podatnika')
    f.grey_field(2, 'Nr dokumentu', 62, 55.5)
    f.grey_field(3, 'Status', 117.5, 55.5)
    f.y += FIELD + 1
    f.add(f.div('h1', 1, f.y, 25, 'VAT-7K' if f.q else 'VAT-7'))
    f.add(f.div('h2', 27, f.y + 0.75, RIGHT - 27, 'DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG',
                ' textalign="center"'))
    f.y += 5.5
    f.add(f.div('h2', 52, f.y + 2.5, 8, 'za'))
    # The oldest form and every quarterly one print the period in grey boxes.
    period_grey = f.q or v['oldest']
    if f.q:
        f.cells(4, 1, x=7, left=62, width=20, grey=period_grey, caption='Kwartał')
    else:
        f.cells(4, 2, x=7, left=62, width=20, grey=period_grey, caption='Miesiąc')
    f.cells(5, 4, x=7, left=82, width=28, grey=period_grey, caption='Rok')
    f.y += FIELD + 0.75
    basis = v['basis_q'] if f.q else v['basis_m']
    filer = v['filer_q'] if f.q else v['filer_m']
    # Both period kinds keep the room of the longer text, so that nothing below moves.
    lines = max(len(v['basis_m'] + v['filer_m']), len(v['basis_q'] + v['filer_q']))
    f.start_background()
    top = f.y + 0.5
    f.y = top
    f.small(basis + filer)
    f.y = top + lines * SMALL_LINE
    f.small(v['term'])
    f.y += 0.25
    f.end_background()


def section_a(f):
    f.section('A. MIEJSCE I CEL SKŁADANIA DEKLARACJI')
    f.text_field(6, 'Urząd skarbowy, do którego adresowana jest deklaracja')
    f.y += ROW
    f.checks(7, 'Cel złożenia formularza (zaznaczyć właściwy kwadrat):',
             [(55, '1. złożenie deklaracji'), (110, '2. korekta deklaracji 1)')], ['7.1', '7.2'])
    f.y += ROW


def section_b(f):
    f.section('B. DANE IDENTYFIKACYJNE PODATNIKA',
              '* - dotyczy podatnika niebędącego osobą fizyczną      '
              '** - dotyczy podatnika będącego osobą fizyczną', note_beside=True)
    f.checks(8, 'Rodzaj podatnika (zaznaczyć właściwy kwadrat):',
             [(55, '1. podatnik niebędący osobą fizyczną'), (110, '2. osoba fizyczna')],
             ['8.1', '8.2'])
    f.y += ROW
    f.text_field(9, 'Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **')
    f.y += ROW


def table(f, rows):
    """Rows are the arguments of Form.row, or functions that place a row of their own."""
    for row in rows:
        if isinstance(row, tuple):
            f.row(*row)
        else:
            row(f)


def section_c(f):
    f.section('C. ROZLICZENIE PODATKU NALEŻNEGO')
    f.heads('Podstawa opodatkowania w zł', 'Podatek należny w zł')
    table(f, f.v['c'])


def section_d1(f):
    f.section('D. ROZLICZENIE PODATKU NALICZONEGO')
    f.subsection('D.1. PRZENIESIENIA')
    table(f, f.v['d1'])


def section_d2(f):
    f.y += 0.5
    f.start_background()
    f.subsection('D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z UWZGLĘDNIENIEM KOREKT')
    f.heads('Wartość netto w zł', 'Podatek naliczony w zł')
    table(f, f.v['d2'])
    f.subsection('D.3. PODATEK NALICZONY – DO ODLICZENIA (w zł)')
    table(f, f.v['d3'])


def section_e(f):
    f.section('E. OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)')
    table(f, f.v['e'])


def section_f(f):
    f.section('F. INFORMACJE DODATKOWE',
              'Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w:')
    first = f.v['f_first']
    width = (RIGHT - CAPTION_LEFT) / 4
    for i, caption in enumerate(('art. 119 ustawy', 'art. 120 ust. 4 lub 5 ustawy',
                                 'art. 122 ustawy', 'art. 136 ustawy')):
        f.checks(first + i, caption, [(4, '1. tak')], [first + i],
                 left=CAPTION_LEFT + i * width, width=width)
    f.y += ROW
    for number, caption in f.v['f_more']:
        f.checks(number, caption, [(145, '1. tak')], [number])
        f.y += ROW
    if f.v['f_89b']:
        f.yes_no(f.v['f_89b'], 'Podatnik w okresie rozliczeniowym dokonał zwiększenia podatku '
                 'naliczonego na podstawie art. 89b ust. 4 ustawy', x=130)


def section_g(f):
    f.section('G. INFORMACJA O ZAŁĄCZNIKACH')
    first = f.v['g_first']
    count = f.v['g_count']
    for i, caption in enumerate(f.v['g_captions']):
        last = i == len(f.v['g_captions']) - 1
        if last and count:
            f.yes_no(first + i, caption, x=70, width=116, advance=False)
            f.cells(first + 3, 2, x=20, left=CAPTION_LEFT + 116, width=RIGHT - CAPTION_LEFT - 116,
                    caption='Liczba zawiadomień VAT-ZD')
            f.y += ROW
        else:
            f.yes_no(first + i, caption, x=130)


def section_h(f):
    v = f.v
    f.section(v['h_title'], v.get('h_note'))
    n = v['h_first']
    half = (RIGHT - CAPTION_LEFT) / 2
    f.text_field(n, 'Imię', CAPTION_LEFT, half)
    f.text_field(n + 1, 'Nazwisko', CAPTION_LEFT + half, half)
    f.y += ROW
    if v['signature']:
        f.add(f.box('editablefld', CAPTION_LEFT, f.y, RIGHT - CAPTION_LEFT,
                    '%d. Podpis (pieczęć) podatnika lub osoby reprezentującej podatnika' % (n + 2))
              + '</div>')
        f.y += ROW
        phone = n + 3
    else:
        f.text_field(n + 2, 'Adres e-mail')
        f.y += ROW
        phone = n + 3
    f.text_field(phone, 'Telefon kontaktowy', CAPTION_LEFT, half)
    f.cells(phone + 1, 8, x=3, seps=(2, 4), left=CAPTION_LEFT + half, width=half,
            caption='Data wypełnienia deklaracji (dzień - miesiąc - rok)')
    f.y += ROW


def section_i(f):
    if not f.v['office']:
        return
    n = f.v['office']
    f.section('I. ADNOTACJE URZĘDU SKARBOWEGO')
    third = (RIGHT - CAPTION_LEFT) / 3
    for i, caption in enumerate(('Uwagi urzędu skarbowego', 'Identyfikator przyjmującego formularz',
                                 'Podpis przyjmującego formularz')):
        f.grey_field(n + i, caption, CAPTION_LEFT + i * third, third)
    f.y += ROW


def closing_texts(f):
    f.end_background()
    f.y += 0.5
    f.small(f.v['closing'], step=2.4)


def build(v, quarterly):
    f = Form(v, quarterly)
    head(f)
    section_a(f)
    section_b(f)
    section_c(f)
    section_d1(f)
    f.end_page(False)
    f.begin_page()
    section_d2(f)
    section_e(f)
    section_f(f)
    section_g(f)
    section_h(f)
    section_i(f)
    closing_texts(f)
    f.end_page(True)
    return f.lines


# -- the layout tables ------------------------------------------------------------------------
NOTICE_OLDEST = ['POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD SKARBOWY.',
                 'WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI LITERAMI, '
                 'CZARNYM LUB NIEBIESKIM KOLOREM.',
                 'PRZED WYPEŁNIENIEM ZAPOZNAĆ SIĘ Z OBJAŚNIENIAMI.']
NOTICE = ['POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD.',
          'WYPEŁNIAĆ DUŻYMI, DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM.']
NOTICE_18 = ['DEKLARACJĘ SKŁADA SIĘ WYŁĄCZNIE ZA POMOCĄ ŚRODKÓW KOMUNIKACJI ELEKTRONICZNEJ.']


def explanations(count_field, lines):
    """The explanations the paper forms print after the instructions."""
    return ['Objaśnienia',
            'Kwoty wykazuje się w zaokrągleniu do pełnych złotych.',
            'W poz. 7 zaznacza się kwadrat nr 2, jeżeli deklaracja koryguje deklarację złożoną '
            'wcześniej za ten sam okres rozliczeniowy.',
            'W części F podatnik zaznacza kwadrat przy przepisie, na podstawie którego wykonywał '
            'czynności w okresie rozliczeniowym.',
            'Zawiadomienie VAT-ZD składa się wraz z deklaracją, w której dokonano korekty podstawy '
            'opodatkowania i kwoty podatku należnego.',
            'Liczbę dołączonych zawiadomień VAT-ZD wpisuje się w poz. %d.' % count_field,
            'Pola ciemne, w tym część I, wypełnia urząd skarbowy.'][:lines]


def basis(paragraph, act):
    return ['Podstawa prawna: Art. 99 ust. %s ustawy z dnia 11 marca 2004 r. o podatku od towarów '
            'i usług (%s), zwanej dalej „ustawą”.' % (paragraph, act)]


FILER_M = ['Składający: Podatnicy, o których mowa w art. 15 ustawy, obowiązani do składania '
           'deklaracji za okresy miesięczne zgodnie z art. 99 ust. 1 ustawy.']
# Longer than the monthly one: two lines.
FILER_Q = ['Składający: Podatnicy, o których mowa w art. 15 ustawy, będący małymi podatnikami w '
           'rozumieniu art. 2 pkt 25 ustawy, obowiązani do składania deklaracji',
           'za okresy kwartalne zgodnie z art. 99 ust. 2 lub 3 ustawy.']
TERM = ['Termin składania: Do 25. dnia miesiąca następującego po okresie rozliczeniowym.',
        'Miejsce składania: Urząd skarbowy właściwy dla podatnika.']


def pouczenie(payable, act, penal):
    lines = ['Pouczenie',
             'W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. %d lub wpłacenia jej w '
             'niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia' % payable,
             'tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o '
             'postępowaniu egzekucyjnym w administracji (%s).' % act]
    if penal:
        lines.append('Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na '
                     'uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.')
    return lines


def footnote(act):
    return ['1) Zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. – Ordynacja podatkowa (%s) '
            'korekta deklaracji następuje przez złożenie deklaracji korygującej.' % act]


# Section C rows (printed numbers). Captions as the forms print them.
def c_rows(rate5, comma, import_services, buyer_rows, tail):
    c = ',' if comma else ''
    return [
        ('1. Dostawa towarów oraz świadczenie usług%s na terytorium kraju, zwolnione od podatku' % c,
         10),
        ('2. Dostawa towarów oraz świadczenie usług poza terytorium kraju', 11),
        ('2a. w tym świadczenie usług, o których mowa w art. 100 ust. 1 pkt 4 ustawy', 12, None,
         True),
        ('3. Dostawa towarów oraz świadczenie usług%s na terytorium kraju, opodatkowane stawką 0%%'
         % c, 13),
        ('3a. w tym dostawa towarów, o której mowa w art. 129 ustawy', 14, None, True),
        ('4. Dostawa towarów oraz świadczenie usług%s na terytorium kraju, opodatkowane stawką %s'
         % (c, rate5), 15, 16),
        ('5. Dostawa towarów oraz świadczenie usług%s na terytorium kraju, opodatkowane stawką 7%% '
         'albo 8%%' % c, 17, 18),
        ('6. Dostawa towarów oraz świadczenie usług%s na terytorium kraju, opodatkowane stawką 22%% '
         'albo 23%%' % c, 19, 20),
        ('7. Wewnątrzwspólnotowa dostawa towarów', 21),
        ('8. Eksport towarów', 22),
        ('9. Wewnątrzwspólnotowe nabycie towarów', 23, 24),
        ('10. Import towarów%s podlegający rozliczeniu zgodnie z art. 33a ustawy' % c, 25, 26),
    ] + import_services + buyer_rows + tail


IMPORT_OLDEST = [
    ('11. Import usług', 27, 28),
    ('11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się '
     'art. 28b ustawy', 29, 30, True),
]
IMPORT = [
    ('11. Import usług z wyłączeniem usług nabywanych od podatników podatku od wartości dodanej, '
     'do których stosuje się art. 28b ustawy', 27, 28),
    ('12. Import usług nabywanych od podatników podatku od wartości dodanej, do których stosuje '
     'się art. 28b ustawy', 29, 30),
]
BUYER_OLDEST = [
    ('12. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca (poz. 32 '
     'wypełnia tylko nabywca)', 31, 32),
]
BUYER = [
    ('13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z '
     'art. 17 ust. 1 pkt 7 lub 8 ustawy (wypełnia dostawca)', 31),
    ('14. Dostawa towarów, dla których podatnikiem jest nabywca zgodnie z art. 17 ust. 1 pkt 5 '
     'ustawy (wypełnia nabywca)', 32, 33),
    ('15. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z '
     'art. 17 ust. 1 pkt 7 lub 8 ustawy (wypełnia nabywca)', 34, 35),
]


def stock(n, field):
    return ('%d. Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa '
            'w art. 14 ust. 5 ustawy' % n, None, field)


def transport(n, field, shown):
    return ('%d. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, '
            'wykazanego w poz. %d, podlegająca wpłacie w terminie, o którym mowa w art. 103 ust. 3, '
            'w związku z ust. 4 ustawy' % (n, shown), None, field)


CASH_RETURN = ('17. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, '
               'o którym mowa w art. 111 ust. 6 ustawy', None, 37)
FUELS = ('19. Kwota podatku od wewnątrzwspólnotowego nabycia paliw silnikowych, podlegająca '
         'wpłacie w terminach, o których mowa w art. 103 ust. 5a i 5b ustawy', None, 39)


def total_c(bases, taxes, minus, net, tax):
    return ('Razem (suma kwot z poz. %s oraz suma kwot z poz. %s pomniejszona o kwotę z poz. %s)' % (
        ', '.join(map(str, bases)), ', '.join(map(str, taxes)), ' i '.join(map(str, minus))),
        net, tax)


BASES = [10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31, 32, 34]
TAXES_15 = [16, 18, 20, 24, 26, 28, 30, 33, 35, 36]

WIDE = CAPTION_WIDTH + COL_WIDTH - 0.5  # D and E captions: 119.75 mm (section C: 119.5)


def single(caption, field):
    return (caption, None, field, False, WIDE + 0.25)


def sub_row(caption, field):
    # A part of the refund: its caption indented like the sub-rows of section C.
    def place(f):
        f.add(f.div('fixedfld', SUB_LEFT, f.y, COL2 - SUB_LEFT, caption))
        f.amount(COL2, field)
        f.y += ROW
    return place


def carried(n):
    return single('Kwota nadwyżki z poprzedniej deklaracji', n)


def d2(first):
    return [('Nabycie towarów i usług zaliczanych u podatnika do środków trwałych', first,
             first + 1),
            ('Nabycie towarów i usług pozostałych', first + 2, first + 3)]


def d3(first, corrections, total_terms):
    rows = [single(c, first + i) for i, c in enumerate(corrections)]
    rows.append(single('Razem kwota podatku naliczonego do odliczenia (suma kwot z poz. %s)' %
                       ', '.join(map(str, total_terms)), first + len(corrections)))
    return rows


CORRECTIONS = ['Korekta podatku naliczonego od nabycia środków trwałych',
               'Korekta podatku naliczonego od pozostałych nabyć']
CORR_89B1 = 'Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy'
CORR_89B4 = 'Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy'


def e_rows(first, output_total, input_total, vat_account, surplus_from_zero=True):
    n = first
    rows = [
        single('Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie '
               'rozliczeniowym', n),
        single('Kwota podatku objęta zaniechaniem poboru', n + 1),
        single('Kwota podatku podlegająca wpłacie do urzędu skarbowego (jeżeli poz. %d – poz. %d '
               '> 0: poz. %d – poz. %d – poz. %d – poz. %d, w przeciwnym razie 0)' % (
                   output_total, input_total, output_total, input_total, n, n + 1), n + 2),
        single('Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym '
               'okresie rozliczeniowym', n + 3),
        single('Nadwyżka podatku naliczonego nad należnym (jeżeli poz. %d – poz. %d %s 0: poz. %d – '
               'poz. %d + poz. %d, w przeciwnym razie 0)' % (
                   input_total, output_total, '≥' if surplus_from_zero else '>', input_total,
                   output_total, n + 3), n + 4),
        single('Kwota do zwrotu na rachunek bankowy wskazany przez podatnika', n + 5),
    ]
    n += 6
    terms = ['na rachunek VAT', 'w terminie 25 dni', 'w terminie 60 dni',
             'w terminie 180 dni'] if vat_account else ['w terminie 25 dni', 'w terminie 60 dni',
                                                        'w terminie 180 dni']
    for i, term in enumerate(terms):
        rows.append(sub_row('w tym: ' + term if i == 0 else term, n + i))
    rows.append(single('Kwota do przeniesienia na następny okres rozliczeniowy (poz. %d – poz. %d)'
                       % (first + 4, first + 5), n + len(terms)))
    return rows


ACT_2011 = 'Dz. U. z 2011 r. Nr 177, poz. 1054, z późn. zm.'
ACT_2016 = 'Dz. U. z 2016 r. poz. 710, z późn. zm.'
ACT_2017 = 'Dz. U. z 2017 r. poz. 1221, z późn. zm.'
ORDYNACJA = 'Dz. U. z 2015 r. poz. 613, z późn. zm.'
EGZEKUCJA = 'Dz. U. z 2014 r. poz. 1619, z późn. zm.'
EGZEKUCJA_17 = 'Dz. U. z 2017 r. poz. 1201, z późn. zm.'
H_OLDEST = 'H. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA'
H_SIGN = 'H. PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA'
H_CONTACT = 'H. DANE KONTAKTOWE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA'
G_OLD = ['Wniosek o zwrot podatku VAT-ZZ', 'Wniosek o przyspieszenie zwrotu podatku VAT-ZT',
         'Zawiadomienie o skorygowaniu podstawy opodatkowania oraz kwoty podatku należnego VAT-ZD']
G_18 = ['Wniosek o zwrot podatku (VAT-ZZ)', 'Wniosek o przyspieszenie zwrotu podatku (VAT-ZT)',
        'Zawiadomienie o skorygowaniu podstawy opodatkowania oraz kwoty podatku należnego (VAT-ZD)']


def version(number, quarterly, ids, height, **table):
    common = dict(number=number, quarterly=quarterly, ids=ids, height=height, oldest=False,
                  poltax=True, notice=NOTICE, signature=True, h_title=H_SIGN, f_more=[],
                  g_captions=G_OLD, g_count=True, term=TERM, filer_m=FILER_M, filer_q=FILER_Q)
    common.update(table)
    return common


VERSIONS = [
    version(14, 8, (11001, 11002, 11003, 11004), 277, oldest=True, notice=NOTICE_OLDEST,
            basis_m=basis('1', ACT_2011), basis_q=basis('2 lub 3', ACT_2011),
            c=c_rows('odpowiednio 3% albo 5%', True, IMPORT_OLDEST, BUYER_OLDEST, [
                stock(13, 33), transport(14, 34, 24),
                total_c([10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 31],
                        [16, 18, 20, 24, 26, 28, 32, 33], [34], 35, 36)]),
            d1=[carried(37), single('Kwota podatku naliczonego z tytułu spisu z natury, o którym '
                                    'mowa w art. 113 ust. 5 ustawy', 38)],
            d2=d2(39), d3=d3(43, CORRECTIONS, [37, 38, 40, 42, 43, 44]),
            e=e_rows(46, 36, 45, False, surplus_from_zero=False), f_first=56, f_89b=60, g_first=61,
            h_first=65, h_title=H_OLDEST,
            h_note='Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o '
                   'odpowiedzialności za podanie danych niezgodnych z rzeczywistością.',
            office=70, closing=footnote(ORDYNACJA) + pouczenie(48, EGZEKUCJA, False) +
            explanations(64, 7)),
    version(15, 9, (11005, 11006, 11007, 11008), 287,
            basis_m=basis('1', ACT_2011), basis_q=basis('2 lub 3', ACT_2011),
            c=c_rows('3% albo 5%', True, IMPORT, BUYER, [
                stock(16, 36), transport(17, 37, 24), total_c(BASES, TAXES_15, [37], 38, 39)]),
            d1=[carried(40)], d2=d2(41), d3=d3(45, CORRECTIONS + [CORR_89B1],
                                               [40, 42, 44, 45, 46, 47]),
            e=e_rows(49, 39, 48, False), f_first=59, f_89b=63, g_first=64, h_first=68,
            office=73, closing=footnote(ORDYNACJA) + pouczenie(51, EGZEKUCJA, True) +
            explanations(67, 5)),
    version(16, 10, (11009, 11010, 11011, 11012), 287,
            basis_m=basis('1', ACT_2016), basis_q=basis('2 lub 3', ACT_2016),
            c=c_rows('5%', True, IMPORT, BUYER, [
                stock(16, 36), CASH_RETURN, transport(18, 38, 24),
                total_c(BASES, TAXES_15 + [37], [38], 39, 40)]),
            d1=[carried(41)], d2=d2(42), d3=d3(46, CORRECTIONS + [CORR_89B1],
                                               [41, 43, 45, 46, 47, 48]),
            e=e_rows(50, 40, 49, False), f_first=60, f_89b=64, g_first=65, h_first=69,
            office=74, closing=footnote(ORDYNACJA) + pouczenie(52, EGZEKUCJA, True) +
            explanations(68, 5)),
    version(17, 11, (11013, 11014, 11015, 11016), 291,
            basis_m=basis('1', ACT_2016), basis_q=basis('2 lub 3', ACT_2016),
            c=c_rows('5%', True, IMPORT, BUYER, [
                stock(16, 36), CASH_RETURN, transport(18, 38, 24), FUELS,
                total_c(BASES, TAXES_15 + [37], [38, 39], 40, 41)]),
            d1=[carried(42)], d2=d2(43), d3=d3(47, CORRECTIONS + [CORR_89B1, CORR_89B4],
                                               [42, 44, 46, 47, 48, 49, 50]),
            e=e_rows(52, 41, 51, False), f_first=62, f_89b=None, g_first=66, h_first=70,
            office=75, closing=footnote(ORDYNACJA) + pouczenie(54, EGZEKUCJA_17, True) +
            explanations(69, 6)),
    version(18, 12, (11017, 11018, 11019, 11020), 291, poltax=False, notice=NOTICE_18,
            basis_m=basis('1', ACT_2017), basis_q=basis('2 lub 3', ACT_2017),
            c=c_rows('5%', False, IMPORT, BUYER, [
                stock(16, 36), CASH_RETURN, transport(18, 38, 24), FUELS,
                total_c(BASES, TAXES_15 + [37], [38, 39], 40, 41)]),
            d1=[carried(42)], d2=d2(43), d3=d3(47, CORRECTIONS + [CORR_89B1, CORR_89B4],
                                               [42, 44, 46, 47, 48, 49, 50]),
            e=e_rows(52, 41, 51, True), f_first=63, f_89b=None,
            f_more=[(67, 'Podatnik korzysta z obniżenia zobowiązania podatkowego, o którym mowa '
                         'w art. 108d ustawy'),
                    (68, 'Podatnik wnioskuje o zwrot podatku na rachunek VAT (wykazany w poz. 58)')],
            g_first=69, g_captions=G_18, g_count=False, h_first=72, h_title=H_CONTACT,
            signature=False, office=None,
            closing=footnote(ORDYNACJA) + pouczenie(54, EGZEKUCJA_17, True)),
]


def styles(v):
    h2 = '3.75mm' if v['oldest'] else '3.5mm'
    top = '2.5mm' if v['number'] == 18 else '1.75mm'
    return ['<class name="%s" %s />' % (name, attrs.format(h2=h2, top=top))
            for name, attrs in STYLE_CLASSES]


def outputs():
    for v in VERSIONS:
        month, month_styles, quarter, quarter_styles = v['ids']
        yield month, build(v, False)
        yield month_styles, styles(v)
        yield quarter, build(v, True)
        yield quarter_styles, styles(v)


def main(argv):
    if len(argv) != 1:
        sys.exit('usage: gen_vat7_templates.py OUTPUT_FOLDER')
    os.makedirs(argv[0], exist_ok=True)
    for resource, lines in outputs():
        path = os.path.join(argv[0], str(resource))
        with open(path + '.tmp', 'wb') as f:
            f.write('\r\n'.join(lines).encode('utf-8'))
        os.replace(path + '.tmp', path)


if __name__ == '__main__':
    main(sys.argv[1:])
