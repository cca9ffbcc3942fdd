#!/usr/bin/python3
"""Reads back, cell by cell with openpyxl, the workbooks that `tarven --xlsx` writes from two
sets of working files: the worked example, and one with the edge cases (empty lists, blanks
inside codes, a value longer than a cell holds, Windows-1251 letters and signs).

    read_back.py VERSION PROGRAM [ARGUMENTS...]

PROGRAM and its ARGUMENTS start the program (under wine: "wine tarven.exe")."""
import subprocess
import sys
import tempfile
from pathlib import Path

from openpyxl import load_workbook

version = sys.argv[1]
program = sys.argv[2:]
failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")


def write_lines(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1251"))


def cells(sheet):
    """Each row's values, an empty cell read as an empty text."""
    return [["" if v is None else v for v in row] for row in sheet.iter_rows(values_only=True)]


PRODUCER_CAPTIONS = [
    "Полное наименование предприятия", "Краткое наименование предприятия", "ИНН", "ОКПО",
    "ОКФС", "ОКАТО", "ОКОНХ", "ОКОПФ", "Юридический адрес", "Почтовый адрес", "Телефон",
    "Факс", "Электронная почта", "Руководитель предприятия"]
RECORD_CAPTIONS = [
    "№", "Наименование отхода", "Код отхода по ФККО", "Наименование отхода по ФККО",
    "Агрегатное состояние", "Физическая форма", "Отходообразующий процесс", "Опасные свойства",
    "Класс опасности", "Итого по составу, %"]
COMPONENT_CAPTIONS = [
    "№ отхода", "Наименование отхода", "Наименование вещества", "Количество",
    "Единица измерения"]
CONSUMPTION_CAPTIONS = ["№", "Код отхода", "Наименование отхода"]
# The producer's fields that hold codes, by their place in "tmp1.1": the workbook gives them
# as their digits stand, without the blanks that pad them in their fields.
PRODUCER_CODES = range(2, 8)


def producer_rows(producer):
    return [["Поле", "Значение"]] + [
        [caption, value.strip(" ") if i in PRODUCER_CODES else value]
        for i, (caption, value) in enumerate(zip(PRODUCER_CAPTIONS, producer))]


def written(folder, name):
    """Runs the program on `folder` and opens the workbook it wrote."""
    # A Windows program under wine is given the folder as Windows names it.
    path = str(folder)
    if Path(program[0]).name == "wine":
        path = subprocess.run(["winepath", "-w", path], capture_output=True,
                              check=True).stdout.decode("utf-8").strip()
    run = subprocess.run(program + ["--xlsx", path], capture_output=True)
    check(f"{folder.name}: exit code", run.returncode, 0)
    check(f"{folder.name}: message", run.stdout.decode("utf-8").replace("\r", ""),
          f"Таблица Excel сохранена в файле \n{name}\n")
    return load_workbook(folder / name)


def check_layout(book, name, expected):
    check(f"{name}: sheets", book.sheetnames,
          ["Предприятие", "Отходы производства", "Состав", "Отходы потребления"])
    for sheet, rows in zip(book.worksheets, expected):
        where = f"{name}, «{sheet.title}»"
        check(f"{where}: cells", cells(sheet), rows)
        check(f"{where}: captions in bold", [c.font.b for c in sheet[1]], [True] * len(rows[0]))
        check(f"{where}: frozen caption row", sheet.freeze_panes, "A2")
        last = sheet.cell(row=1, column=len(rows[0])).column_letter
        check(f"{where}: filter", sheet.auto_filter.ref, f"A1:{last}{len(rows)}")
        for column, caption in enumerate(rows[0], start=1):
            letter = sheet.cell(row=1, column=column).column_letter
            width = sheet.column_dimensions[letter].width
            longest = max(len(str(row[column - 1])) for row in rows)
            # The format keeps a width a little over what was asked, for the cell's margins.
            if not 6 <= width < 61 or width < min(longest, 60):
                failures.append(f"{where}: column {caption} is {width} wide for {longest}")
        # Ready to print: A4, one page wide, the caption row on every page, the grid printed,
        # across the page where the columns are wider than an upright page.
        setup = sheet.page_setup
        check(f"{where}: paper", setup.paperSize, 9)
        # A width of one page is the format's default, which a reader may leave unsaid.
        check(f"{where}: fit to the page's width",
              (sheet.sheet_properties.pageSetUpPr.fitToPage, setup.fitToWidth or 1,
               setup.fitToHeight), (True, 1, 0))
        check(f"{where}: caption row on every page", sheet.print_title_rows, "$1:$1")
        check(f"{where}: grid printed", sheet.print_options.gridLines, True)
    # Only the records' sheet is wider than an upright page.
    check(f"{name}: orientations", [sheet.page_setup.orientation for sheet in book.worksheets],
          ["portrait", "landscape", "portrait", "portrait"])
    check(f"{name}: author", book.properties.creator, f"Тарвен {version}")


def worked_example(folder):
    producer = ["Общество с ограниченной ответственностью Пример", "ООО Пример", "1234567890  ",
                "12345", "16", "12345678901", "12345", "65", "г. Тверь, ул. Лесная, д. 1",
                "г. Тверь, ул. Лесная, д. 1", "123-45-67", "", "", "Генеральный директор"]
    write_lines(folder / "tmp1.1", producer)
    write_lines(folder / "tmp2.1", [
        "Пыль древесная", "123456789", "Отходы древесные", "Твердое", "Пыль",
        "Распиловка древесины", "Пожароопасность", "Взрывоопасность", "^ks", "4", "Древесина",
        "100", "%"])
    write_lines(folder / "tmp3.1", ["987654321", "Лампы люминесцентные отработанные"])
    book = written(folder, "1234567890.xlsx")
    check_layout(book, "worked example", [
        producer_rows(producer),
        [RECORD_CAPTIONS,
         [1, "Пыль древесная", "123456789", "Отходы древесные", "Твердое", "Пыль",
          "Распиловка древесины", "Пожароопасность; Взрывоопасность", "4 — Малоопасные", 100]],
        [COMPONENT_CAPTIONS, [1, "Пыль древесная", "Древесина", 100, "%"]],
        [CONSUMPTION_CAPTIONS, [1, "987654321", "Лампы люминесцентные отработанные"]]])
    check("worked example: title", book.properties.title,
          "Исходные данные об отходах: ООО Пример, ИНН 1234567890")


def edge_cases(folder):
    producer = ["Завод «Ёлочка» № 1 — филиал", "Ёлочка", " 12 4567890 ", "12 45", "", "", "",
                "", "", "", "", "", "", "Ёжиков Ё. Ё."]
    write_lines(folder / "tmp1.1", producer)
    long_name = "ж" * 1_000_000
    write_lines(folder / "tmp2.1", [long_name, "12 456 78 ", "", "", "", "", "^ks", ""])
    write_lines(folder / "tmp2.2", [
        "Шлак «доменный»", "012345678", "", "", "", "", "", "^ks", "3", "Железо", "12,5", "%",
        "Сера", "следы", "%", "Вода", "0,5", "кг"])
    write_lines(folder / "tmp3.1", ["", ""])
    book = written(folder, "12 4567890.xlsx")
    check_layout(book, "edge cases", [
        producer_rows(producer),
        [RECORD_CAPTIONS,
         [1, long_name[:32767], "12 456 78", "", "", "", "", "", "", ""],
         [2, "Шлак «доменный»", "012345678", "", "", "", "", "", "3 — Умеренно опасные", 12.5]],
        [COMPONENT_CAPTIONS,
         [2, "Шлак «доменный»", "Железо", 12.5, "%"],
         [2, "Шлак «доменный»", "Сера", "следы", "%"],
         [2, "Шлак «доменный»", "Вода", 0.5, "кг"]],
        [CONSUMPTION_CAPTIONS]])
    note = book["Отходы производства"]["B2"].comment
    check("edge cases: the note on the cut value", note and note.text,
          "Значение сокращено до 32767 знаков: в рабочем файле их 1000000.")


with tempfile.TemporaryDirectory() as root:
    for make in (worked_example, edge_cases):
        folder = Path(root) / make.__name__
        folder.mkdir()
        make(folder)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
