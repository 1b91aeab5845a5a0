// Icons are named as in the Lucide set; the registry and the screens refer to them by
// name. Some names are older Lucide names that now live under a new one.
import type { LucideIcon } from '@lucide/svelte';
import ArrowLeft from '@lucide/svelte/icons/arrow-left';
import ArrowRight from '@lucide/svelte/icons/arrow-right';
import BadgeCheck from '@lucide/svelte/icons/badge-check';
import BookOpen from '@lucide/svelte/icons/book-open';
import Calculator from '@lucide/svelte/icons/calculator';
import CalendarDays from '@lucide/svelte/icons/calendar-days';
import Check from '@lucide/svelte/icons/check';
import ChevronDown from '@lucide/svelte/icons/chevron-down';
import CircleExclamationPoint from '@lucide/svelte/icons/circle-exclamation-point';
import Clock from '@lucide/svelte/icons/clock';
import Divide from '@lucide/svelte/icons/divide';
import Download from '@lucide/svelte/icons/download';
import ExternalLink from '@lucide/svelte/icons/external-link';
import FileCheckCorner from '@lucide/svelte/icons/file-check-corner';
import FilePenLine from '@lucide/svelte/icons/file-pen-line';
import FileText from '@lucide/svelte/icons/file-text';
import FolderClock from '@lucide/svelte/icons/folder-clock';
import House from '@lucide/svelte/icons/house';
import Info from '@lucide/svelte/icons/info';
import Mail from '@lucide/svelte/icons/mail';
import MailExclamationPoint from '@lucide/svelte/icons/mail-exclamation-point';
import Menu from '@lucide/svelte/icons/menu';
import MessageCircle from '@lucide/svelte/icons/message-circle';
import Moon from '@lucide/svelte/icons/moon';
import QrCode from '@lucide/svelte/icons/qr-code';
import Receipt from '@lucide/svelte/icons/receipt';
import RotateCcwClock from '@lucide/svelte/icons/rotate-ccw-clock';
import Scale from '@lucide/svelte/icons/scale';
import ScrollText from '@lucide/svelte/icons/scroll-text';
import Search from '@lucide/svelte/icons/search';
import Sun from '@lucide/svelte/icons/sun';
import Tag from '@lucide/svelte/icons/tag';
import TriangleExclamationPoint from '@lucide/svelte/icons/triangle-exclamation-point';
import UserRound from '@lucide/svelte/icons/user-round';
import Wallet from '@lucide/svelte/icons/wallet';
import WalletCards from '@lucide/svelte/icons/wallet-cards';
import X from '@lucide/svelte/icons/x';

export const iconos = {
	'arrow-left': ArrowLeft,
	'arrow-right': ArrowRight,
	'badge-check': BadgeCheck,
	'book-open': BookOpen,
	calculator: Calculator,
	'calendar-days': CalendarDays,
	check: Check,
	'chevron-down': ChevronDown,
	'circle-alert': CircleExclamationPoint,
	clock: Clock,
	divide: Divide,
	download: Download,
	'external-link': ExternalLink,
	'file-check-2': FileCheckCorner,
	'file-signature': FilePenLine,
	'file-text': FileText,
	'folder-clock': FolderClock,
	history: RotateCcwClock,
	house: House,
	info: Info,
	mail: Mail,
	'mail-warning': MailExclamationPoint,
	menu: Menu,
	'message-circle': MessageCircle,
	moon: Moon,
	'qr-code': QrCode,
	receipt: Receipt,
	scale: Scale,
	'scroll-text': ScrollText,
	search: Search,
	sun: Sun,
	tag: Tag,
	'triangle-alert': TriangleExclamationPoint,
	'user-round': UserRound,
	wallet: Wallet,
	'wallet-cards': WalletCards,
	x: X
} satisfies Record<string, LucideIcon>;

export type NombreIcono = keyof typeof iconos;

/** The component for a Lucide name, or undefined for a name the program does not carry. */
export function iconoDe(nombre: string): LucideIcon | undefined {
	return Object.hasOwn(iconos, nombre) ? iconos[nombre as NombreIcono] : undefined;
}
